#pragma once

#include <optional>
#include <string>

#include "workspace/Calculation.h"

namespace rezadiv::cli {

// Writes the report page of a calculation into a PDF file, the very page that
// printing produces. Returns the problem when the file could not be written.
std::optional<std::string> WriteReportFile(const CalcRun& run, const std::string& path);

}  // namespace rezadiv::cli
