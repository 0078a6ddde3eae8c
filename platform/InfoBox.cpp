#include "platform/InfoBox.h"

#include <QMessageBox>

namespace rezadiv::platform {

void ShowInformationBox(const QString& text) {
    // Without a parent the box centres itself on the screen rather than on a window.
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(InformationCaption), text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace rezadiv::platform
