#pragma once

#include <string>
#include <vector>

#include "document/Project.h"

namespace rezadiv {

// A sheet of pipes as the tool's batch reads one (CSV or a spreadsheet's
// text in UTF-8 or Windows-1251, a comma, semicolon or tab between cells, a
// header row of the tool's names: "type", "air", "diameter", ...), and the
// list's own "mark", "description" and "length_m" beside them, read as rows
// of the list. Every row is checked: the rows, or every bad row named, a
// line each (then no rows).
struct PipeSheet {
    std::vector<PipeRow> rows;
    std::string error;
};
PipeSheet ReadPipeSheet(const std::string& path);

}  // namespace rezadiv
