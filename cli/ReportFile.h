#pragma once

#include <optional>
#include <string>

#include "calc/Calculation.h"
#include "document/Project.h"
#include "document/ProtocolContent.h"

namespace rezadiv::cli {

// Writes the report page of a calculation into a PDF file, the very page that
// printing produces. Returns the problem when the file could not be written.
std::optional<std::string> WriteReportFile(const CalcRun& run, const std::string& path);

// Writes the printed list of a project into a PDF file, whole or not at all.
std::optional<std::string> WriteProjectReportFile(const Project& project, const std::string& path);

// Writes a calculation protocol into a PDF or ODT file, as its extension
// names, whole or not at all. The problem, or nothing.
std::optional<std::string> WriteProtocolContentFile(const ProtocolContent& content,
                                                     const std::string& path);

}  // namespace rezadiv::cli
