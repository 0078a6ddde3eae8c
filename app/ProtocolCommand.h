#pragma once

#include <QDate>
#include <QString>

#include <string_view>

#include "app/ListDialogs.h"
#include "report/ProtocolDocument.h"

class QWidget;

namespace rezadiv {

// Asks where to write a protocol, suggesting `base` with ".pdf"; a name
// without an extension gets ".pdf". Empty when the user cancels.
QString ChooseProtocolPath(ListDialogs& dialogs, QWidget* parent, const QString& base);

// The date as the protocol's header states it: "19.12.2026".
std::string ProtocolDate(const QDate& date);

// What the user reads when the protocol was not written.
QString ProtocolFailureMessage(const std::variant<ProtocolFormatRefused, WriteFailure>& failure);

}  // namespace rezadiv
