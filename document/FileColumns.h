#pragma once

#include <vector>

#include "document/Project.h"
#include "document/ProjectColumn.h"

namespace rezadiv {

// The columns a file of the list holds: every column but those that show
// only a value given, when no row of the project gives one, and but the
// airs of the criteria, unless the project has a building site or a row
// gives the air of a criterion alone. A file of a project with none of these
// is written as before they were added.
// The annual heat loss is not among them: the CSV file and the printed list
// stay as they were before it was added.
std::vector<ProjectColumn> FileColumns(const Project& project);

// The columns of the workbook: those of FileColumns and the annual heat loss.
std::vector<ProjectColumn> WorkbookColumns(const Project& project);

}  // namespace rezadiv
