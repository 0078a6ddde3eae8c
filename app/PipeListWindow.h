#pragma once

#include <QMainWindow>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "app/ListDialogs.h"
#include "app/PipeListHeaderEditor.h"
#include "app/PipeListTotals.h"
#include "app/PipeTableModel.h"
#include "app/PipeTableView.h"
#include "app/SiteDialog.h"
#include "document/AtomicFile.h"
#include "report/PrintDialogPort.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTableWidget;

namespace rezadiv {

class RecentFiles;

// The pipe list of an object: the header lines, one table row per pipe with
// its inputs edited in place and its results beside them, the cylinders to
// order by size, and the file, export and print commands. Every edit can be
// undone; a question comes before unsaved changes are lost. The window
// composes its parts; its commands live in files by job: menus, files,
// exports, row edits and selection.
class PipeListWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit PipeListWindow(QWidget* parent = nullptr);
    ~PipeListWindow() override;

    // Asks for the pipe's length, then adds the row at the end as an edit that
    // can be undone, and selects it. False when the user cancels.
    bool AddRow(PipeRow row);

    // The building site of the object, as the main window chose it: the
    // list takes it, and its rows whose air is the site's follow it.
    void ShareSite(const ClimateStation* site);

    bool IsModified() const { return !undo_.isClean(); }
    // Asks what to do with unsaved changes. True when the caller may go on:
    // nothing was unsaved, the list was saved, or the user let the changes go.
    bool MaybeSave();
    // The same question, without letting the changes go: Save when nothing
    // is unsaved or the list was saved, Discard when the user lets them go,
    // Cancel when the user stays or the save failed.
    UnsavedAnswer AskAboutChanges();

    // Replaces the list by the file's; false, with a message, when the file is
    // refused (the list on screen stays as it was).
    bool OpenFile(const QString& path);
    // Saves the list into the file; false, with a message, when it cannot.
    bool SaveFile(const QString& path);
    const QString& FilePath() const { return path_; }

    // Puts a block of cells as a spreadsheet copies it (tab-separated, a line
    // end after each row) into the list from the selection on, as one step;
    // false, with a message naming the row and the column, when a cell is
    // refused (then nothing of it applies).
    bool PasteText(const QString& text);

    PipeTableModel& Model() { return model_; }
    QUndoStack& UndoStack() { return undo_; }
    QTableView* Table() const { return table_; }
    QTableWidget* Totals() const { return totals_->Table(); }
    // The status line: rows (and those without a result), cylinders and
    // volume of the whole object.
    QLabel* Summary() const { return summary_; }
    PipeListHeaderEditor* HeaderEditor() const { return header_; }
    QLineEdit* ObjectEdit() const { return header_->ObjectEdit(); }
    QLineEdit* DesignerEdit() const { return header_->DesignerEdit(); }
    QLineEdit* CheckerEdit() const { return header_->CheckerEdit(); }
    // The building site of the object ("Москва (Московская)", "—") and the
    // button that asks for another.
    QLabel* SiteField() const { return header_->SiteField(); }
    QPushButton* SiteButton() const { return header_->SiteButton(); }
    // The object's annual heat loss under the cylinders to order.
    QLabel* AnnualLossTotal() const { return totals_->AnnualLoss(); }
    QMenu* RecentMenu() const { return recentMenu_; }

    // The questions and file choices; the system's own unless a test puts
    // stand-ins here.
    std::unique_ptr<ListDialogs> Dialogs;
    std::unique_ptr<PrintDialogPort> PrintDialog;
    std::unique_ptr<SiteChooser> Sites;

    QAction* NewAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* ImportAction = nullptr;
    QAction* ExportXlsxAction = nullptr;
    QAction* ExportCsvAction = nullptr;
    QAction* ExportPdfAction = nullptr;
    QAction* ProtocolAction = nullptr;
    QAction* PrintAction = nullptr;
    QAction* CloseAction = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* PasteAction = nullptr;
    QAction* AddRowAction = nullptr;
    QAction* DuplicateAction = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* MoveUpAction = nullptr;
    QAction* MoveDownAction = nullptr;

signals:
    // The list's site changed (chosen, undone, a file opened): the object has
    // one site, which the main window follows.
    void SiteChanged(const ClimateStation* site);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateTable();

    void DiscardChanges();
    void NewList();
    void Open();
    bool Save();
    bool SaveAs();
    // Adds the pipes of a sheet in the tool's batch form below the last row.
    void ImportSheet();
    void ExportXlsx();
    void ExportCsv();
    void ExportPdf();
    // The protocol of the whole list, every pipe's calculation with its steps.
    void WriteProtocol();
    void Print();
    // An export: where the user wants it, then the writer; a failure is shown.
    struct ExportDesign {
        const char* title;
        const char* suffix;
        const char* filter;
        const char* done;  // the status line, %1 the path
        std::function<WriteResult(const Project&, const QString&)> write;
    };
    void Export(const ExportDesign& design);

    void CopyCells();
    void PasteCells();
    void AddEmptyRow();
    void DuplicateRows();
    void DeleteRows();
    void ClearSelectedCells();
    void MoveCurrentRow(int step);

    void ShowTotals();
    // Tells of a change of the site, once.
    void TellSite();
    // A typed text refused, in the status line for a while.
    void ShowRefusal(const QString& reason);
    void SelectRows(const QList<int>& rows);
    void SetCurrentCell(const QModelIndex& cell);
    void UpdateTitle();
    void UpdateRowActions();
    std::vector<std::size_t> SelectedRows() const;
    int CurrentRow() const;

    // The file to write an export into, or an empty text.
    QString ExportPath(const QString& title, const QString& suffix, const QString& filter);
    void ShowFailure(const QString& message);
    // A paste or an import refused: `lead`, then its bad rows, a line each,
    // the first few of a long list.
    void ShowRefusedRows(const QString& lead, const std::string& rows);
    QString DocumentName() const;
    ListDialogs& GetDialogs();

    void ResetList(Project project, const QString& path);
    void SetCurrentFile(const QString& path);

    PipeTableModel model_;
    QUndoStack undo_;
    QString path_;
    // The site the main window was last told of.
    const ClimateStation* toldSite_ = nullptr;

    PipeTableView* table_ = nullptr;
    PipeListHeaderEditor* header_ = nullptr;
    PipeListTotals* totals_ = nullptr;
    QLabel* summary_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    RecentFiles* recent_ = nullptr;
};

}  // namespace rezadiv
