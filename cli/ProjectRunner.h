#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "document/Project.h"

namespace rezadiv::cli {

// Writes the printed list of a project into a PDF file; the problem, or nothing.
using ProjectReportWriter =
    std::function<std::optional<std::string>(const Project& project, const std::string& path)>;

struct ProjectSettings {
    std::string file;
    bool json = false;
    std::optional<std::string> xlsx;
    std::optional<std::string> csv;
    std::optional<std::string> report;
    ProjectReportWriter writeReport;
    // The calculation protocol of the whole list, PDF or ODT.
    std::optional<std::string> protocol;
    ProjectReportWriter writeProtocol;
};

// Computes a project file: the list as text (or JSON Lines, one object per
// row and the totals last), and the exports asked for. Returns the exit
// status: 0 computed, 1 some row stopped, 2 a file that could not be read or
// written, or output that failed.
int RunProject(const ProjectSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace rezadiv::cli
