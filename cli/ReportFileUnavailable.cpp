/*
 * Stands in for the report writers where Qt is absent: each function ignores its arguments, writes
 * nothing and returns a fixed text, which callers handle like any failed write.
 */
#include "cli/ReportFile.h"

namespace rezadiv::cli {

// Built without Qt: there is no page to draw.
std::optional<std::string> WriteReportFile(const CalcRun&, const std::string&) {
    return std::string("this build has no report (it was built without Qt)");
}

std::optional<std::string> WriteProjectReportFile(const Project&, const std::string&) {
    return std::string("this build has no printed list (it was built without Qt)");
}

std::optional<std::string> WriteProtocolContentFile(const ProtocolContent&, const std::string&) {
    return std::string("this build has no protocol (it was built without Qt)");
}

}  // namespace rezadiv::cli
