#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/Project.h"
#include "document/ProjectColumns.h"

namespace rezadiv {

// A typed text applied to a copy of the row: the edited row, or why not.
// Numbers follow the box rules (a point or a comma) but must be whole
// numbers; an empty input or option goes back to its start value.
struct CellEdit {
    std::optional<PipeRow> row;
    std::string error;
};
CellEdit EditCell(const ProjectColumn& column, const PipeRow& row, std::string_view text);

// The two halves of an edit, for a block of cells that is checked once its
// row has them all: the text put into the row's cell of an editable column
// (or the rule it breaks), then the row as a whole (or what it breaks).
std::optional<std::string> ApplyCellText(const ProjectColumn& column, PipeRow& row,
                                         std::string_view text);
std::optional<std::string> CheckEditedRow(const PipeRow& row);

}  // namespace rezadiv
