// The list window's clipboard: cells and whole rows copied and pasted as a
// spreadsheet writes them, so that a block goes to Excel and back.
#include "app/PipeListWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/PipeCommands.h"
#include "document/PasteBlock.h"
#include "document/ProjectColumns.h"
#include "document/SheetText.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

// The selected cells, or the current one alone.
QModelIndexList SelectedCells(const QTableView& table) {
    QModelIndexList cells = table.selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table.currentIndex().isValid()) {
        cells << table.currentIndex();
    }
    return cells;
}

}  // namespace

// The rows and the columns the selection spans, in the order the view shows
// them; a cell inside that is not selected goes out empty, and so does an
// input left to its start value.
void PipeListWindow::CopyCells() {
    const QModelIndexList cells = SelectedCells(*table_);
    if (cells.isEmpty()) {
        return;
    }
    const QHeaderView& header = *table_->horizontalHeader();
    std::set<int> rows;
    std::set<int> places;
    std::set<std::pair<int, int>> copied;
    for (const QModelIndex& cell : cells) {
        rows.insert(cell.row());
        places.insert(header.visualIndex(cell.column()));
        copied.emplace(cell.row(), cell.column());
    }
    SheetRows block;
    for (const int r : rows) {
        std::vector<std::string>& line = block.emplace_back();
        for (const int place : places) {
            const QModelIndex cell = model_.index(r, header.logicalIndex(place));
            line.push_back(copied.contains({r, cell.column()})
                               ? Utf8(cell.data(PipeTableModel::CopyRole).toString())
                               : std::string());
        }
    }
    QApplication::clipboard()->setText(Q(WriteSheetText(block)));
}

void PipeListWindow::PasteCells() {
    PasteText(QApplication::clipboard()->text());
}

// From the top left of the selection on, whole rows from the first column;
// with nothing selected, below the last row.
bool PipeListWindow::PasteText(const QString& text) {
    const SheetRows block = ReadSheetText(Utf8(text));
    if (block.empty()) {
        return false;
    }
    const QHeaderView& header = *table_->horizontalHeader();
    const QModelIndexList cells = SelectedCells(*table_);
    std::size_t firstRow = model_.GetProject().RowCount();
    int firstPlace = 0;
    if (!cells.isEmpty()) {
        firstRow = static_cast<std::size_t>(
            std::min_element(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
                return a.row() < b.row();
            })->row());
        firstPlace = header.count();
        for (const QModelIndex& cell : cells) {
            firstPlace = std::min(firstPlace, header.visualIndex(cell.column()));
        }
    }
    std::vector<const ProjectColumn*> columns;
    for (int place = firstPlace; place < header.count(); ++place) {
        columns.push_back(&ProjectColumns()[static_cast<std::size_t>(header.logicalIndex(place))]);
    }
    PastedRows pasted = PasteBlock(model_.GetProject(), firstRow, columns, block);
    if (!pasted.error.empty()) {
        ShowRefusedRows(QStringLiteral("Вставка не выполнена."), pasted.error);
        return false;
    }
    if (pasted.edited.empty() && pasted.added.empty()) {
        return true;
    }
    const QString step = QStringLiteral("вставка ячеек");
    undo_.beginMacro(step);
    if (!pasted.edited.empty()) {
        undo_.push(new EditRowsCommand(model_, std::move(pasted.edited), step));
    }
    if (!pasted.added.empty()) {
        undo_.push(new InsertRowsCommand(model_, model_.GetProject().RowCount(),
                                         std::move(pasted.added), step));
    }
    undo_.endMacro();
    return true;
}

}  // namespace rezadiv
