// The list window's edits of whole rows, each an undo step.
#include "app/PipeListWindow.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PipeCommands.h"
#include "document/CellEdit.h"
#include "document/ProjectColumns.h"
#include "platform/QtText.h"

namespace rezadiv {

// Any refusal leads back to the question, so the loop ends in two ways: a cancel, which leaves the
// list untouched, or a length that EditCell accepts. The row given in already carries its other
// inputs; EditCell returns a whole row with the length set, which then replaces it.
bool PipeListWindow::AddRow(PipeRow row) {
    // The length is typed as into its cell, by the same rule; a refused text
    // is asked for again with the reason.
    const ProjectColumn& length = ColumnOf(ColumnKind::Length);
    QString problem;
    for (;;) {
        const std::optional<QString> text = GetDialogs().AskLength(this, problem);
        if (!text) {
            return false;
        }
        CellEdit edit = EditCell(length, row, Utf8(*text));
        if (edit.row) {
            row = std::move(*edit.row);
            break;
        }
        problem = Q(edit.error);
    }
    // The row count as a place means after the last row: with 5 rows, numbered 0 to 4, the new one
    // goes to 5.
    const std::size_t at = model_.GetProject().RowCount();
    std::vector<PipeRow> rows;
    rows.push_back(std::move(row));
    undo_.push(new InsertRowsCommand(model_, at, std::move(rows),
                                     QStringLiteral("добавление строки из расчета")));
    return true;
}

void PipeListWindow::AddEmptyRow() {
    const int current = CurrentRow();
    // Below the current row, or at the end when there is none: with row 2 current the empty row
    // goes to 3.
    const std::size_t at =
        current < 0 ? model_.GetProject().RowCount() : static_cast<std::size_t>(current) + 1;
    undo_.push(new InsertRowsCommand(model_, at, {PipeRow{}}, QStringLiteral("добавление строки")));
}

void PipeListWindow::DuplicateRows() {
    const std::vector<std::size_t> selected = SelectedRows();
    if (selected.empty()) {
        return;
    }
    std::vector<PipeRow> copies;
    // The copies are taken before the push, while the selected places still hold. SelectedRows
    // gives them in ascending order without repeats, so back() is the lowest row on screen: for
    // rows 1 and 4 the place is 5.
    for (std::size_t r : selected) {
        copies.push_back(model_.GetProject().Row(r));
    }
    undo_.push(new InsertRowsCommand(model_, selected.back() + 1, std::move(copies),
                                     QStringLiteral("дублирование строки")));
}

void PipeListWindow::DeleteRows() {
    std::vector<std::size_t> selected = SelectedRows();
    if (!selected.empty()) {
        undo_.push(new RemoveRowsCommand(model_, std::move(selected)));
    }
}

void PipeListWindow::ClearSelectedCells() {
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table_->currentIndex().isValid()) {
        cells << table_->currentIndex();
    }
    // ClearCells makes its own undo step, so none is pushed here.
    model_.ClearCells(cells);
}

void PipeListWindow::MoveCurrentRow(int step) {
    const int from = CurrentRow();
    const int to = from + step;
    // Without a current row from is -1, and a step of 1 would make to a valid 0, so both are
    // checked. The check also has to come before the casts, which would turn a negative number
    // into a huge place.
    if (from < 0 || to < 0 || to >= model_.rowCount()) {
        return;
    }
    undo_.push(
        new MoveRowCommand(model_, static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
}

}  // namespace rezadiv
