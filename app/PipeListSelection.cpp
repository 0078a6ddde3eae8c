// The list window's selection: which rows a change touched, the current
// cell, and the row commands the selection allows.
#include "app/PipeListWindow.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>
#include <set>

namespace rezadiv {

// Exactly the rows a change touched are selected; the current cell goes to
// the first of them in the column it was in. A place past the end selects
// the last row.
void PipeListWindow::SelectRows(const QList<int>& rows) {
    QItemSelectionModel* selection = table_->selectionModel();
    const int last = model_.rowCount() - 1;
    if (last < 0) {
        selection->clear();
        return;
    }
    QItemSelection selected;
    for (const int row : rows) {
        const QModelIndex cell = model_.index(std::min(row, last), 0);
        selected.select(cell, cell);
    }
    const QModelIndex current = table_->currentIndex();
    const QModelIndex first = model_.index(std::min(rows.isEmpty() ? last : rows.front(), last),
                                           current.isValid() ? current.column() : 0);
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(first);
}

// The current cell alone selected, whatever keys are held.
void PipeListWindow::SetCurrentCell(const QModelIndex& cell) {
    table_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(cell);
}

void PipeListWindow::UpdateRowActions() {
    const int current = CurrentRow();
    const bool any = !SelectedRows().empty();
    DuplicateAction->setEnabled(any);
    DeleteAction->setEnabled(any);
    MoveUpAction->setEnabled(current > 0);
    MoveDownAction->setEnabled(current >= 0 && current + 1 < model_.rowCount());
}

std::vector<std::size_t> PipeListWindow::SelectedRows() const {
    std::set<std::size_t> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.insert(static_cast<std::size_t>(index.row()));
    }
    if (rows.empty() && CurrentRow() >= 0) {
        rows.insert(static_cast<std::size_t>(CurrentRow()));
    }
    return {rows.begin(), rows.end()};
}

int PipeListWindow::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

}  // namespace rezadiv
