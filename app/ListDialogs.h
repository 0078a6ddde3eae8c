#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace rezadiv {

enum class UnsavedAnswer { Save, Discard, Cancel };

// The questions the pipe-list window asks the user: the system's dialogs in
// the program, answers given in advance in the tests.
class ListDialogs {
public:
    virtual ~ListDialogs() = default;

    // Unsaved changes of the list named `document` would be lost.
    virtual UnsavedAnswer AskUnsaved(QWidget* parent, const QString& document) = 0;
    // A file to open or to write, or an empty text when the user cancels.
    // `filter` is in the file dialog's form: "Ведомость (*.json)".
    virtual QString ChooseOpenPath(QWidget* parent, const QString& folder,
                                   const QString& filter) = 0;
    virtual QString ChooseSavePath(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) = 0;
    // A sheet of pipes to add to the list, or an empty text.
    virtual QString ChooseSheetPath(QWidget* parent, const QString& folder,
                                    const QString& filter) = 0;
    // The length of a pipe about to be added, as typed, or nothing when the
    // user cancels. `problem` says why the text typed before was refused.
    virtual std::optional<QString> AskLength(QWidget* parent, const QString& problem) = 0;
};

// The system's message box and file dialogs, in Russian.
class SystemListDialogs : public ListDialogs {
public:
    UnsavedAnswer AskUnsaved(QWidget* parent, const QString& document) override;
    QString ChooseOpenPath(QWidget* parent, const QString& folder, const QString& filter) override;
    QString ChooseSavePath(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filter) override;
    QString ChooseSheetPath(QWidget* parent, const QString& folder, const QString& filter) override;
    std::optional<QString> AskLength(QWidget* parent, const QString& problem) override;
};

}  // namespace rezadiv
