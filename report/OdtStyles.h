#pragma once

#include <QByteArray>
#include <QString>

#include "document/ProtocolContent.h"

namespace rezadiv {

// The styles.xml of the protocol's package: the text in Russian, the A4
// portrait page with the protocol's margins (report/ProtocolPage.h), and the
// default master page whose header names the object on the left and the date
// on the right over a thin rule, and whose footers hold the title block
// (report/OdtTitleBlock.h): in full on the first page, short on the others,
// the page's number and the count of pages as fields the reader fills in.
QByteArray OdtStyles(const QString& object, const QString& date, const ProtocolTitleBlock& block);

}  // namespace rezadiv
