/*
 * Turns a pasted block of cell texts into changed and new rows, leaving the project itself
 * untouched. For each line of the block, PasteBlock takes a copy of the row at that place, or a
 * default row past the end of the list, and FillRow puts the cells into it and checks the whole.
 * One refused line is enough to drop every result, but the loop goes on so that the error names
 * all the refused lines.
 */
#include "document/PasteBlock.h"

#include <algorithm>
#include <optional>

#include "document/CellEdit.h"
#include "document/ProjectColumns.h"

namespace rezadiv {

namespace {

using Cell = std::pair<const ProjectColumn*, const std::string*>;

std::string RowName(std::size_t place) {
    return "Строка " + std::to_string(place + 1);
}

bool IsBlank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// The cells of a block row by column, the calculation first; an error for a
// filled cell past the last column.
std::optional<std::string> CellsOf(std::span<const ProjectColumn* const> columns,
                                   const std::vector<std::string>& texts, std::vector<Cell>& cells) {
    for (std::size_t c = 0; c < texts.size(); ++c) {
        if (c >= columns.size()) {
            if (!texts[c].empty()) {
                return std::string("блок шире ведомости, ячейка «") + texts[c] +
                       "» за последним столбцом";
            }
            continue;
        }
        cells.emplace_back(columns[c], &texts[c]);
    }
    // FillRow asks CellApplies whether an empty cell counts, and that goes by the row's
    // calculation, so the calculation has to be in the row first. The partition is stable, so the
    // other cells keep their column order.
    std::stable_partition(cells.begin(), cells.end(), [](const Cell& cell) {
        return cell.first->kind == ColumnKind::Calculation;
    });
    return std::nullopt;
}

// The row with the block's cells put in, or the first that it cannot take.
std::optional<std::string> FillRow(std::span<const ProjectColumn* const> columns,
                                   const std::vector<std::string>& texts, PipeRow& row) {
    std::vector<Cell> cells;
    if (auto wide = CellsOf(columns, texts, cells)) {
        return ": " + *wide;
    }
    for (const auto& [column, text] : cells) {
        if (!IsEditable(*column) || (text->empty() && !CellApplies(*column, row))) {
            continue;
        }
        if (auto bad = ApplyCellText(*column, row, *text)) {
            return ", «" + ColumnHeader(*column) + "»: " + *bad;
        }
    }
    if (auto bad = CheckEditedRow(row)) {
        return ": " + *bad;
    }
    return std::nullopt;
}

}  // namespace

PastedRows PasteBlock(const Project& project, std::size_t firstRow,
                      std::span<const ProjectColumn* const> columns, const SheetRows& block) {
    PastedRows pasted;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::size_t place = firstRow + i;
        const bool inList = place < project.RowCount();
        // Empty lines a spreadsheet copies below its table add no rows.
        if (!inList && IsBlank(block[i])) {
            continue;
        }
        PipeRow row = inList ? project.Row(place) : PipeRow{};
        if (auto bad = FillRow(columns, block[i], row)) {
            pasted.error += (pasted.error.empty() ? "" : "\n") + RowName(place) + *bad;
            continue;
        }
        if (!inList) {
            // Added rows carry no place, so a skipped empty line leaves no gap. With 5 rows in the
            // list and a block from place 4 whose second line is empty, the first line edits place
            // 4 and the third becomes the first added row, though an error in it would say «Строка
            // 7».
            pasted.added.push_back(std::move(row));
        } else if (row != project.Row(place)) {
            pasted.edited.emplace_back(place, std::move(row));
        }
    }
    if (!pasted.error.empty()) {
        return {{}, {}, std::move(pasted.error)};
    }
    return pasted;
}

}  // namespace rezadiv
