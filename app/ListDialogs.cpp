/*
 * Asks the pipe list's questions with Qt's modal dialogs, so each call returns only after the user
 * has answered or closed the dialog. Nothing is kept between calls, and no file is read or written
 * here: the caller gets a choice, a path or a text and acts on it.
 */
#include "app/ListDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "document/ListFileTexts.h"

namespace rezadiv {

UnsavedAnswer SystemListDialogs::AskUnsaved(QWidget* parent, const QString& document) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ведомость"),
                    QString::fromUtf8(UnsavedQuestionText).arg(document),
                    QMessageBox::NoButton, parent);
    // A document name with characters such as < or & is shown as it is, not read as rich text.
    box.setTextFormat(Qt::PlainText);
    // Our own captions: the toolkit's standard buttons stay English without its translation.
    QPushButton* save = box.addButton(QString::fromUtf8(UnsavedSaveCaption), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QString::fromUtf8(UnsavedDiscardCaption), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QString::fromUtf8(UnsavedCancelCaption), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and closing the box count as this button, so neither loses the changes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedAnswer::Save;
    }
    // Whatever is not plainly save or discard ends as Cancel, the answer that loses nothing.
    return box.clickedButton() == discard ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
}

QString SystemListDialogs::ChooseOpenPath(QWidget* parent, const QString& folder,
                                          const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть ведомость"), folder,
                                        filter);
}

QString SystemListDialogs::ChooseSheetPath(QWidget* parent, const QString& folder,
                                           const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Импорт из Excel/CSV"), folder,
                                        filter);
}

QString SystemListDialogs::ChooseSavePath(QWidget* parent, const QString& title,
                                          const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

std::optional<QString> SystemListDialogs::AskLength(QWidget* parent, const QString& problem) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Добавить в ведомость"));
    const QString question = QStringLiteral("Длина трубопровода, м:");
    // The first time there is no problem and the question stands alone; after a refusal the reason
    // goes on the line above it.
    dialog.setLabelText(problem.isEmpty() ? question : problem + '\n' + question);
    dialog.setInputMode(QInputDialog::TextInput);
    // Our own captions, as in the other questions of the list.
    dialog.setOkButtonText(QStringLiteral("Добавить"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted) {
        // Kept apart from an empty text, which is what comes back when the user accepts without
        // typing.
        return std::nullopt;
    }
    return dialog.textValue();
}

}  // namespace rezadiv
