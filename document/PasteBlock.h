#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/Project.h"
#include "document/ProjectColumn.h"
#include "document/SheetText.h"

namespace rezadiv {

// A block of cells pasted into the list: the rows of the list it changes,
// the rows it adds below the last one, or every row it cannot take, a line
// each naming the row and its first bad cell; then nothing of it applies.
struct PastedRows {
    std::vector<std::pair<std::size_t, PipeRow>> edited;
    std::vector<PipeRow> added;
    std::string error;
};

// Puts `block` into the list from row `firstRow` on, its cells into
// `columns`, the list's columns in the order they stand from the target cell
// on. Each cell is read as if typed into it; a computed cell is passed over,
// its result is worked out anew, and so is an empty cell of an input the
// row's calculation does not read. The calculation goes in before the other
// cells of its row, and each row is checked once it has them all.
PastedRows PasteBlock(const Project& project, std::size_t firstRow,
                      std::span<const ProjectColumn* const> columns, const SheetRows& block);

}  // namespace rezadiv
