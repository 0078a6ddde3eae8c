// The list window's file: new, open, save, and the question before unsaved
// changes are lost.
#include "app/PipeListWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include <utility>

#include "app/RecentFiles.h"
#include "app/WriteFailureMessage.h"
#include "document/ProjectJson.h"
#include "platform/MessageText.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

const QString ProjectFilter = QStringLiteral("Ведомость (*.json);;Все файлы (*)");

}  // namespace

bool PipeListWindow::MaybeSave() {
    switch (AskAboutChanges()) {
        case UnsavedAnswer::Save:
            return true;
        case UnsavedAnswer::Discard:
            DiscardChanges();
            return true;
        case UnsavedAnswer::Cancel:
            return false;
    }
    return false;
}

UnsavedAnswer PipeListWindow::AskAboutChanges() {
    if (!IsModified()) {
        return UnsavedAnswer::Save;
    }
    const UnsavedAnswer answer = GetDialogs().AskUnsaved(this, DocumentName());
    if (answer == UnsavedAnswer::Save && !Save()) {
        return UnsavedAnswer::Cancel;
    }
    return answer;
}

// Back to the list as last saved (or as it was made), so that the changes let
// go are not there when the window is opened again.
void PipeListWindow::DiscardChanges() {
    if (undo_.cleanIndex() >= 0) {
        undo_.setIndex(undo_.cleanIndex());
        return;
    }
    // The saved state lies on a branch of edits that was undone and replaced.
    if (path_.isEmpty() || !OpenFile(path_)) {
        ResetList(Project{}, {});
    }
}

void PipeListWindow::NewList() {
    if (!MaybeSave()) {
        return;
    }
    ResetList(Project{}, {});
}

// Changes let go are let go only for the file chosen: a cancelled choice, or
// a file refused, leaves the list as the user left it.
void PipeListWindow::Open() {
    if (AskAboutChanges() == UnsavedAnswer::Cancel) {
        return;
    }
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = GetDialogs().ChooseOpenPath(this, folder, ProjectFilter);
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

bool PipeListWindow::OpenFile(const QString& path) {
    const ProjectFileRead read = ReadProjectFile(Utf8(path));
    if (!read.file) {
        ShowFailure(platform::HeadedMessage(
            QStringLiteral("Ведомость «%1» не открыта.").arg(QFileInfo(path).fileName()),
            Q(read.error)));
        if (!QFileInfo::exists(path)) {
            recent_->Remove(path);
        }
        return false;
    }
    Project project;
    project.SetHeader(read.file->header);
    for (const PipeRow& row : read.file->rows) {
        project.Insert(project.RowCount(), row);
    }
    ResetList(std::move(project), path);
    if (model_.rowCount() > 0) {
        SetCurrentCell(model_.index(0, 0));
    }
    return true;
}

bool PipeListWindow::Save() {
    return path_.isEmpty() ? SaveAs() : SaveFile(path_);
}

bool PipeListWindow::SaveAs() {
    QString path =
        ExportPath(QStringLiteral("Сохранить ведомость"), QStringLiteral("json"), ProjectFilter);
    return !path.isEmpty() && SaveFile(path);
}

bool PipeListWindow::SaveFile(const QString& path) {
    if (const WriteResult failure = SaveProjectFile(model_.GetProject(), Utf8(path))) {
        ShowFailure(WriteFailureMessage(*failure));
        return false;
    }
    undo_.setClean();
    SetCurrentFile(path);
    statusBar()->showMessage(QStringLiteral("Ведомость сохранена: %1").arg(path), 5000);
    return true;
}

// A list in place of the one shown, with no steps to undo: new or opened.
void PipeListWindow::ResetList(Project project, const QString& path) {
    model_.ResetProject(std::move(project));
    undo_.clear();
    SetCurrentFile(path);
}

// The one place that sets the list's file: the title names it, and the
// recent files put it first.
void PipeListWindow::SetCurrentFile(const QString& path) {
    path_ = path;
    if (!path.isEmpty()) {
        recent_->Add(path);
    }
    UpdateTitle();
}

}  // namespace rezadiv
