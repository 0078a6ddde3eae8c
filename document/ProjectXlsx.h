#pragma once

#include <string>

#include "document/AtomicFile.h"
#include "document/Project.h"

namespace rezadiv {

// The pipe list as an Excel workbook: a sheet of the list with numeric cells
// and the units in the headers, and a sheet of the cylinders to order.
WriteResult SaveProjectXlsx(const Project& project, const std::string& path);

}  // namespace rezadiv
