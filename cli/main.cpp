// rezadiv-calc: the calculations of the window, without the window.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "cli/BatchRunner.h"
#include "cli/CalcRequest.h"
#include "cli/HeadlessCalculation.h"
#include "cli/OutcomeJson.h"
#include "cli/ReportFile.h"
#include "workspace/AtomicFile.h"

namespace {

using namespace rezadiv::cli;
using rezadiv::SystemReason;

constexpr const char* Usage =
    "Usage: rezadiv-calc TYPE [options] [--json] [--report FILE.pdf]\n"
    "       rezadiv-calc --batch FILE [--json]\n"
    "       rezadiv-calc --help | --version";

constexpr const char* Footer = R"(
TYPE is 1 to 5 or its name:
  1 norm-flux      by the norms of heat-flux density
  2 condensation   against condensation on the insulation surface
  3 surface-temp   for a given surface temperature
  4 freezing       against freezing of standing water
  5 channel        two-pipe heat network in a non-walk-through channel

A value not given keeps the start text of its box, an option its start value,
exactly as the window starts. Values take a decimal point or a decimal comma.
--diameter sets the pipe diameter in mm (on type 5 both pipes').

Exit status: 0 computed (warnings included), 1 stopped with a message,
2 usage error. With --batch: 0 when every row was computed, 2 otherwise.)";

int UsageError(const std::string& problem) {
    std::cerr << "rezadiv-calc: " << problem << '\n' << Usage << '\n';
    return 2;
}

struct Arguments {
    std::string type;
    std::string batchFile;
    std::optional<std::string> reportFile;
    std::optional<std::string> separator;
    bool json = false;
    std::map<std::string, std::string> settings;
};

// The separator named on the command line: "," ";" or "tab".
std::optional<char> ParseSeparator(const std::string& text) {
    if (text == "," || text == ";" || text == "\t") {
        return text[0];
    }
    if (text == "tab") {
        return '\t';
    }
    return std::nullopt;
}

// A full disk or a closed pipe behind standard output is a failure too.
int WithOutputChecked(int status) {
    if (std::cout.flush()) {
        return status;
    }
    const int error = errno;
    std::cerr << "rezadiv-calc: cannot write the output: "
              << (error != 0 ? SystemReason(error) : std::string("the stream failed")) << '\n';
    return 2;
}

void PrintPlain(const CalcOutcome& outcome) {
    for (const auto& message : outcome.messages) {
        std::cout << message << '\n';
    }
    std::cout << outcome.resultLine << '\n';
}

int RunSingle(const Arguments& args) {
    if (args.type.empty()) {
        return UsageError("TYPE is missing");
    }
    CalcRequest request;
    const auto type = ParseCalcType(args.type);
    if (!type) {
        return UsageError("unknown TYPE '" + args.type + "'");
    }
    request.type = *type;
    for (const auto name : SettingNames()) {
        const auto given = args.settings.find(std::string(name));
        if (given == args.settings.end()) {
            continue;
        }
        if (auto error = ApplySetting(request, name, given->second)) {
            return UsageError(*error);
        }
    }
    const CalcOutcome outcome = RunHeadless(request);
    if (args.separator) {
        return UsageError("--separator is for the CSV of --batch");
    }
    if (args.reportFile) {
        if (auto error = WriteReportFile(outcome, *args.reportFile)) {
            std::cerr << "rezadiv-calc: " << *error << '\n';
            return 2;
        }
    }
    if (args.json) {
        std::cout << OutcomeJson(outcome).dump() << '\n';
    } else {
        PrintPlain(outcome);
    }
    return outcome.stopped ? 1 : 0;
}

int RunBatchFile(const Arguments& args) {
    if (!args.type.empty() || !args.settings.empty() || args.reportFile) {
        return UsageError("--batch takes its types and values from the file only");
    }
    BatchSettings settings;
    settings.file = args.batchFile;
    settings.output = args.json ? BatchOutput::JsonLines : BatchOutput::Csv;
    if (args.separator) {
        settings.separator = ParseSeparator(*args.separator);
        if (!settings.separator) {
            return UsageError("--separator takes ',', ';' or tab, not '" + *args.separator + "'");
        }
        if (args.json) {
            return UsageError("--separator is for the CSV output, not --json");
        }
    }
    // Only a person watching a terminal wants to see how far a long batch is.
    settings.progress = ::isatty(STDERR_FILENO) ? &std::cerr : nullptr;
    return RunBatch(settings, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // The window runs under the user's locale; so does the tool, and neither
    // may let it change a number.
    std::setlocale(LC_ALL, "");
    std::ios::sync_with_stdio(false);

    CLI::App app("Thickness of glass-fibre pipe insulation, as the Rezadiv window computes it.",
                 "rezadiv-calc");
    app.footer(Footer);
    app.set_version_flag("--version", REZADIV_VERSION);
    Arguments args;
    app.add_option("TYPE", args.type, "calculation type, 1 to 5 or its name");
    app.add_option("--batch", args.batchFile,
                   "one calculation per CSV row; - reads standard input");
    app.add_flag("--json", args.json, "write JSON instead of text");
    app.add_option("--report", args.reportFile, "also write the report page into this PDF file");
    app.add_option("--separator", args.separator,
                   "separator of the CSV written by --batch: ',', ';' or tab");
    std::map<std::string, std::string> values;
    for (const auto name : SettingNames()) {
        app.add_option("--" + std::string(name), values[std::string(name)]);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << "rezadiv-calc " << REZADIV_VERSION << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    for (const auto name : SettingNames()) {
        if (app.count("--" + std::string(name)) > 0) {
            args.settings[std::string(name)] = values[std::string(name)];
        }
    }
    return WithOutputChecked(app.count("--batch") > 0 ? RunBatchFile(args) : RunSingle(args));
}
