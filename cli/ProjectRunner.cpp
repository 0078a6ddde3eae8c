/*
 * Runs a whole project file: reads it, computes the rows, prints them with the totals, and then
 * writes the exports asked for. A file that cannot be read ends the run before anything is
 * printed, while a stopped row only changes the exit status and the remaining rows still follow.
 * Exports start only after the printed output has been flushed successfully.
 */
#include "cli/ProjectRunner.h"

#include <cerrno>

#include "api/OutcomeJson.h"
#include "api/PipeText.h"
#include "document/SystemReason.h"
#include "cli/WriteFailureText.h"
#include "document/ProjectCsv.h"
#include "document/ProjectJson.h"
#include "document/ProjectXlsx.h"
#include "text/SiteText.h"

namespace rezadiv::cli {

// The request and answer of a calculation, as the page answers them too.
using namespace api;

namespace {

constexpr int Computed = 0;
constexpr int SomeStopped = 1;
constexpr int FileProblem = 2;

using Export = std::function<std::optional<std::string>(const Project&, const std::string&)>;

// A writer of the documents, whose failure the tool words.
Export Worded(WriteResult (*write)(const Project&, const std::string&)) {
    // A WriteResult that tests true holds a failure, so the empty optional returned at the end
    // means success.
    return [write](const Project& project, const std::string& path) -> std::optional<std::string> {
        if (const WriteResult failure = write(project, path)) {
            return WriteFailureText(*failure);
        }
        return std::nullopt;
    };
}

// Each file asked for, written whole or not at all; the first failure is told.
int WriteExports(const ProjectSettings& settings, const Project& project, std::ostream& err) {
    // The order here is the order of writing. A writer is called only when its path is set, so
    // writeReport and writeProtocol may be empty functions unless their path is given.
    const std::pair<const std::optional<std::string>&, Export> exports[] = {
        {settings.xlsx, Worded(SaveProjectXlsx)},
        {settings.csv, Worded(SaveProjectCsv)},
        {settings.report, settings.writeReport},
        {settings.protocol, settings.writeProtocol},
    };
    for (const auto& [path, write] : exports) {
        if (!path) {
            continue;
        }
        if (auto problem = write(project, *path)) {
            err << "rezadiv-calc: cannot write '" << *path << "': " << *problem << '\n';
            // Files written before the failure stay on disk, and the later ones are not attempted.
            return FileProblem;
        }
    }
    return Computed;
}

}  // namespace

int RunProject(const ProjectSettings& settings, std::ostream& out, std::ostream& err) {
    ProjectFileRead read = ReadProjectFile(settings.file);
    if (!read.file) {
        err << "rezadiv-calc: " << settings.file << ": " << read.error << '\n';
        return FileProblem;
    }
    // Every row is computed here, once: the list printed and every export
    // read the same results.
    const Project project(std::move(read.file->header), std::move(read.file->rows));
    int status = Computed;
    // The site line is left out in JSON mode, where each line of output must be an object of its
    // own.
    if (const ClimateStation* site = project.Site(); site != nullptr && !settings.json) {
        out << SiteLineText(*site) << '\n';
    }
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        const PipeRow& row = project.Row(i);
        const PipeResult& result = project.Result(i);
        if (result.stopped) {
            status = SomeStopped;
        }
        if (settings.json) {
            // The JSON row takes a number counted from one, the text row the index counted from
            // zero. dump() without an indent keeps the object on one line.
            out << PipeRowJson(i + 1, row, result).dump() << '\n';
        } else {
            out << PipeRowText(i, row, result);
        }
    }
    const ObjectTotals totals = TotalsOf(project);
    out << (settings.json ? TotalsJson(totals).dump() + "\n" : TotalsText(totals));
    // A stream keeps its failed state, so this one test after the flush also catches a write that
    // failed in the loop above.
    if (!out.flush()) {
        err << "rezadiv-calc: cannot write the output: " << SystemReason(errno) << '\n';
        return FileProblem;
    }
    // A failed export returns 2 even if some row stopped; otherwise the 1 from a stopped row
    // survives to the end.
    if (WriteExports(settings, project, err) != Computed) {
        return FileProblem;
    }
    return status;
}

}  // namespace rezadiv::cli
