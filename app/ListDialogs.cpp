#include "app/ListDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace rezadiv {

UnsavedAnswer SystemListDialogs::AskUnsaved(QWidget* parent, const QString& document) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ведомость"),
                    QStringLiteral("Ведомость «%1» изменена.\nСохранить изменения?").arg(document),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Our own captions: the toolkit's standard buttons stay English without its translation.
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedAnswer::Save;
    }
    return box.clickedButton() == discard ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
}

QString SystemListDialogs::ChooseOpenPath(QWidget* parent, const QString& folder,
                                          const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть ведомость"), folder,
                                        filter);
}

QString SystemListDialogs::ChooseSavePath(QWidget* parent, const QString& title,
                                          const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

}  // namespace rezadiv
