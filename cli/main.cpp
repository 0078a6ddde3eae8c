// rezadiv-calc: the calculations of the window, without the window.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/CalcAnswer.h"
#include "api/CalcRequest.h"
#include "api/SiteOption.h"
#include "calc/CalcTypes.h"
#include "cli/BatchRunner.h"
#include "cli/HelpText.h"
#include "cli/ProjectRunner.h"
#include "cli/ReportFile.h"
#include "document/SystemReason.h"
#include "document/ProtocolBuilder.h"

namespace {

using namespace rezadiv::cli;
using namespace rezadiv::api;
using rezadiv::InputTable;
using rezadiv::SystemReason;

// Ends the tool for wrong usage and also for output, a report or a protocol that could not be
// written. Status 1 is kept apart for an answer that was given but stopped.
constexpr int UsageStatus = 2;
constexpr std::string_view SitesCommand = "sites";

int UsageError(const std::string& problem) {
    std::cerr << "rezadiv-calc: " << problem << '\n' << UsageText();
    return UsageStatus;
}

// What the command line gave. The optional fields tell an option that was left out from one given
// with an empty value, and the mode functions rely on that to refuse options that do not apply to
// them.
struct Arguments {
    std::vector<std::string> words;  // TYPE, or "help" and a TYPE
    std::string batchFile;
    std::optional<std::string> projectFile;
    std::optional<std::string> xlsxFile;
    std::optional<std::string> csvFile;
    std::optional<std::string> reportFile;
    std::optional<std::string> protocolFile;
    std::optional<std::string> separator;
    std::optional<std::string> site;
    bool json = false;
    bool help = false;
    GivenInputs settings;
};

// The separator named on the command line: "," ";" or "tab".
std::optional<char> ParseSeparator(const std::string& text) {
    // A real tab character is taken as well as the word "tab", since a shell can pass either.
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
    // The stream keeps its failed state, so this one test after the flush also catches a write
    // that failed earlier.
    if (std::cout.flush()) {
        return status;
    }
    // Kept before anything else is printed, because writing to the error stream may change errno.
    const int error = errno;
    std::cerr << "rezadiv-calc: cannot write the output: "
              << (error != 0 ? SystemReason(error) : std::string("the stream failed")) << '\n';
    // Replaces the command's own status: a calculation that ended with 0 but whose output was lost
    // ends with 2.
    return UsageStatus;
}

// Today's date as a protocol's header states it: "19.12.2026".
std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: for 19 December 2026 it gives 126
    // and 11, which become 2026 and 12.
    return rezadiv::ProtocolDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// "help", "help TYPE", "TYPE --help" and "--help".
int ShowHelp(const Arguments& args) {
    std::vector<std::string> words = args.words;
    // Dropping the leading "help" brings the four forms down to one case: no word for the general
    // help, or one word for a TYPE.
    if (!words.empty() && words.front() == "help") {
        words.erase(words.begin());
    }
    if (words.size() > 1) {
        return UsageError("help takes one TYPE");
    }
    if (words.empty()) {
        std::cout << HelpText();
        return 0;
    }
    if (words.front() == rezadiv::AllCriteriaToolName) {
        std::cout << AllCriteriaHelpText();
        return 0;
    }
    const auto type = ParseCalcType(words.front());
    if (!type) {
        return UsageError("unknown TYPE '" + words.front() + "'");
    }
    std::cout << TypeHelpText(*type);
    return 0;
}

// The station --site names, or the usage message.
std::variant<const rezadiv::ClimateStation*, std::string> SiteOf(const Arguments& args) {
    // A null station means that no site was asked for, which is not an error. The cast picks the
    // pointer alternative of the variant, as a bare nullptr could also be taken for the start of a
    // string.
    if (!args.site) {
        return static_cast<const rezadiv::ClimateStation*>(nullptr);
    }
    return FindSiteOption(*args.site);
}

// Checks the usage first, then calculates, then writes the files asked for, and prints the answer
// last. A refused argument therefore leaves no file behind, and a file that cannot be written
// leaves standard output empty.
int RunSingle(const Arguments& args) {
    if (args.words.empty()) {
        return UsageError("TYPE is missing");
    }
    if (args.words.size() > 1) {
        return UsageError("one TYPE only, not '" + args.words[1] + "' too");
    }
    if (args.separator) {
        return UsageError("--separator is for the CSV of --batch");
    }
    const auto calculation = ParseCalculation(args.words.front());
    if (!calculation) {
        return UsageError("unknown TYPE '" + args.words.front() + "'");
    }
    if (args.reportFile && *calculation == rezadiv::Calculation::AllCriteria) {
        return UsageError("--report prints one TYPE's calculation, not all");
    }
    // Kept for the whole function: the calculation and the heading of the protocol use the same
    // station.
    const auto site = SiteOf(args);
    if (const auto* problem = std::get_if<std::string>(&site)) {
        return UsageError(*problem);
    }
    auto answered = AnswerCalculation(*calculation, args.settings,
                                      std::get<const rezadiv::ClimateStation*>(site));
    if (const auto* problem = std::get_if<std::string>(&answered)) {
        return UsageError(*problem);
    }
    const CalcAnswer& answer = std::get<CalcAnswer>(answered);
    if (args.protocolFile && answer.pipeRun) {
        rezadiv::ProtocolHeading heading;
        heading.date = TodayText();
        heading.site = std::get<const rezadiv::ClimateStation*>(site);
        const rezadiv::ProtocolContent content = rezadiv::BuildProtocol(
            heading, {rezadiv::ProtocolPipeOfRun(*answer.pipeRun, answer.options)});
        // The protocol comes before the report, so a report that fails afterwards leaves a
        // finished protocol in place.
        if (auto error = WriteProtocolContentFile(content, *args.protocolFile)) {
            std::cerr << "rezadiv-calc: cannot write the protocol to '" << *args.protocolFile
                      << "': " << *error << '\n';
            return UsageStatus;
        }
    }
    if (args.reportFile && answer.run) {
        if (auto error = WriteReportFile(*answer.run, *args.reportFile)) {
            std::cerr << "rezadiv-calc: " << *error << '\n';
            return UsageStatus;
        }
    }
    std::cout << (args.json ? answer.json.dump() + "\n" : answer.text);
    // A stopped calculation has still printed its answer; the status is what lets a script notice
    // it.
    return answer.stopped ? 1 : 0;
}

// "sites [TEXT]": the stations whose name holds TEXT, or all of them.
int ListSites(const Arguments& args) {
    // The word "sites" itself is counted, so "sites TEXT" makes two words and a third one is too
    // many.
    if (args.words.size() > 2) {
        return UsageError("sites takes one TEXT; put a name of several words in quotes");
    }
    // Options that would have no effect here are refused rather than ignored. The files of
    // --project and --batch need no test, because main has turned to those modes before it comes
    // here.
    if (!args.settings.empty() || args.site || args.reportFile || args.protocolFile ||
        args.separator) {
        return UsageError("sites takes a TEXT and --json only");
    }
    const std::string text = args.words.size() > 1 ? args.words[1] : std::string();
    std::cout << (args.json ? StationsJson(text) + "\n" : StationsTable(text));
    return 0;
}

// Hands the project over to RunProject together with the functions that write its PDF and
// protocol, so the runner is given the writers instead of calling them by name. Pipes and inputs
// on the command line are refused, as the file is their one source.
int RunProjectFile(const Arguments& args) {
    if (!args.words.empty() || !args.settings.empty() || args.separator || args.site) {
        return UsageError("--project takes its pipes and inputs from the file only");
    }
    ProjectSettings settings;
    settings.file = *args.projectFile;
    settings.json = args.json;
    settings.xlsx = args.xlsxFile;
    settings.csv = args.csvFile;
    settings.report = args.reportFile;
    settings.writeReport = WriteProjectReportFile;
    settings.protocol = args.protocolFile;
    // Wrapped in a lambda because the protocol must first be built from the project, with the date
    // of the moment it is written.
    settings.writeProtocol = [](const rezadiv::Project& project, const std::string& path) {
        return WriteProtocolContentFile(rezadiv::ProjectProtocol(project, TodayText()), path);
    };
    return RunProject(settings, std::cout, std::cerr);
}

int RunBatchFile(const Arguments& args) {
    if (!args.words.empty() || !args.settings.empty() || args.reportFile || args.protocolFile ||
        args.site) {
        return UsageError("--batch takes its types and values from the file only");
    }
    BatchSettings settings;
    settings.file = args.batchFile;
    settings.output = args.json ? BatchOutput::JsonLines : BatchOutput::Csv;
    if (args.separator) {
        // An empty result means the text named no separator. Without the option the field keeps
        // the default of BatchSettings.
        settings.separator = ParseSeparator(*args.separator);
        if (!settings.separator) {
            return UsageError("--separator takes ',', ';' or tab, not '" + *args.separator + "'");
        }
        // Tested after the value, so "--separator x --json" is told about the x first.
        if (args.json) {
            return UsageError("--separator is for the CSV output, not --json");
        }
    }
    // Only a person watching a terminal wants to see how far a long batch is.
    settings.progress = ::isatty(STDERR_FILENO) ? &std::cerr : nullptr;
    return RunBatch(settings, std::cout, std::cerr);
}

}  // namespace

// Parses the command line, keeps the inputs that were really given, and then picks one mode. The
// order of the tests decides which wins: help, then --project, --batch, "sites", and last a single
// calculation. Modes that print run inside WithOutputChecked, so lost output changes the exit
// status.
int main(int argc, char** argv) {
    // The tool runs under the user's locale as the window does: the C
    // library's numbers stay those of "C", whatever library prints them.
    std::setlocale(LC_ALL, "");
    // Must follow the call above, which sets the numeric category too; in the other order a locale
    // with a decimal comma would print 1.5 as "1,5".
    std::setlocale(LC_NUMERIC, "C");
    // Has to come before the first output, since the standard leaves the effect open once a stream
    // has been used.
    std::ios::sync_with_stdio(false);

    CLI::App app("rezadiv-calc", "rezadiv-calc");
    // The help is ours: it is built from the table of inputs.
    app.set_help_flag();
    app.set_version_flag("--version", REZADIV_VERSION);
    Arguments args;
    app.add_option("TYPE", args.words);
    app.add_flag("--help,-h", args.help);
    app.add_option("--batch", args.batchFile);
    app.add_flag("--json", args.json);
    app.add_option("--report", args.reportFile);
    app.add_option("--protocol", args.protocolFile);
    app.add_option("--project", args.projectFile);
    app.add_option("--xlsx", args.xlsxFile);
    app.add_option("--csv", args.csvFile);
    app.add_option("--separator", args.separator);
    app.add_option("--site", args.site);
    // CLI11 keeps a reference to each value until parsing. A std::map does not move its elements
    // when more are inserted, so the references stay valid while the loop adds names; a growing
    // vector would break them.
    std::map<std::string, std::string> values;
    for (const auto& input : InputTable()) {
        app.add_option("--" + std::string(input.name), values[std::string(input.name)]);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion&) {
        // CallForVersion derives from ParseError, so its handler must stand first, or asking for
        // the version would end as a usage error.
        std::cout << "rezadiv-calc " << REZADIV_VERSION << '\n';
        return WithOutputChecked(0);
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    for (const auto& input : InputTable()) {
        const std::string name(input.name);
        // The map has an entry for each input, given or not, so the count decides. Inputs left out
        // stay out of the settings, and the tests for empty settings in the other modes depend on
        // this.
        if (app.count("--" + name) > 0) {
            args.settings[name] = values[name];
        }
    }
    // Help is answered before the modes are checked, so it also works beside options that would
    // otherwise be refused.
    if (args.help || (!args.words.empty() && args.words.front() == "help")) {
        return WithOutputChecked(ShowHelp(args));
    }
    if ((args.xlsxFile || args.csvFile) && !args.projectFile) {
        return UsageError("--xlsx and --csv export the list of --project");
    }
    if (args.projectFile) {
        // The file name of --batch is a plain string, so the count is asked instead of the name:
        // --batch with an empty name is still a batch.
        return app.count("--batch") > 0 ? UsageError("--project or --batch, not both")
                                        : WithOutputChecked(RunProjectFile(args));
    }
    if (app.count("--batch") > 0) {
        return WithOutputChecked(RunBatchFile(args));
    }
    // Caught before RunSingle, which would take the word for a TYPE.
    if (!args.words.empty() && args.words.front() == SitesCommand) {
        return WithOutputChecked(ListSites(args));
    }
    return WithOutputChecked(RunSingle(args));
}
