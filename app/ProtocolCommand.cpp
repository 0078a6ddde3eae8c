/*
 * Asks for the protocol's path, builds its date text and words the message for a protocol that was
 * not written.
 */
#include "app/ProtocolCommand.h"

#include <QFileInfo>

#include "app/WriteFailureMessage.h"
#include "document/ProtocolBuilder.h"
#include "platform/MessageText.h"

namespace rezadiv {

QString ChooseProtocolPath(ListDialogs& dialogs, QWidget* parent, const QString& base) {
    QString path = dialogs.ChooseSavePath(
        parent, QStringLiteral("Протокол расчета"), base + QStringLiteral(".pdf"),
        QStringLiteral("Документ PDF (*.pdf);;Документ ODT (*.odt)"));
    // A cancelled choice must stay empty: with the ending added it would read as a file named
    // ".pdf". Only a name without a suffix is completed, so "list" becomes "list.pdf" while
    // "list.odt" stays as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    return path;
}

std::string ProtocolDate(const QDate& date) {
    return ProtocolDateText(date.year(), date.month(), date.day());
}

QString ProtocolFailureMessage(const std::variant<ProtocolFormatRefused, WriteFailure>& failure) {
    if (const auto* write = std::get_if<WriteFailure>(&failure)) {
        return WriteFailureMessage(*write);
    }
    return platform::HeadedMessage(
        NotWrittenHeading,
        QStringLiteral("протокол записывается в файл PDF (*.pdf) или ODT (*.odt)"));
}

}  // namespace rezadiv
