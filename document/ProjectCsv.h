#pragma once

#include <optional>
#include <string>

#include "document/AtomicFile.h"
#include "document/Project.h"

namespace rezadiv {

// The pipe list as a CSV file that a Russian Excel opens as it is: UTF-8
// with a byte order mark, ";" between cells, decimal commas, the columns of
// the list, then after an empty line the cylinders by size.
std::string ProjectCsvText(const Project& project);

WriteResult SaveProjectCsv(const Project& project, const std::string& path);

}  // namespace rezadiv
