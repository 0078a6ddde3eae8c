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

}  // namespace rezadiv
