// rezadiv-calc --report: the report page of the calculation, in a PDF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/ToolRunner.h"
#include "support/ScratchFolder.h"

namespace rezadiv {
namespace {

using testing::RunTool;
using testing::ShellOutput;

// Gives each test a scratch folder of its own, so files left by one test cannot be taken for the
// output of another.
class CliReportTest : public ::testing::Test {
protected:
    // Must stay declared before dir_, which is initialised from it; members are initialised in the
    // order of their declaration.
    testing::ScratchFolder scratch_{"cli-report"};
    const std::filesystem::path dir_ = scratch_.Path();
};

// The report is checked from outside with pdfinfo and pdftotext, which must be installed where the
// tests run.
TEST_F(CliReportTest, WritesTheOnePageReportBesideTheUsualOutput) {
    const auto pdf = dir_ / "channel.pdf";
    const auto result = RunTool("5 --report '" + pdf.string() + "'");
    EXPECT_EQ(result.status, 0);
    // These are the lines that CliTest expects of type 5 without a report, so asking for the file
    // changes nothing on standard output.
    EXPECT_EQ(result.out,
              "Ширина канала недостаточна\nТолщина тепловой изоляции = 29,7 мм\n"
              "Цилиндр 108×30 мм: потери в норме, в канал не входит\n"
              "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок\n");
    EXPECT_EQ(result.err, "");
    const std::string info = ShellOutput("pdfinfo '" + pdf.string() + "'");
    // The run of spaces is the column layout of pdfinfo and has to match exactly.
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // The dash makes pdftotext write to standard output instead of to a text file beside the PDF.
    const std::string text = ShellOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Труба (подающая и обратная)"), std::string::npos);
    EXPECT_NE(text.find("29,7"), std::string::npos);
}

// Type 2 on its start values is stopped by the method with status 1. The report is still written,
// and writing it does not turn the status into a success.
TEST_F(CliReportTest, KeepsTheExitStatusOfARefusedCalculation) {
    const auto pdf = dir_ / "refused.pdf";
    EXPECT_EQ(RunTool("2 --report '" + pdf.string() + "'").status, 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// A pipe is written in place: the page goes down it to the next program,
// ahead of the tool's lines.
TEST_F(CliReportTest, APipeTakesThePageInPlace) {
    // The path macro is joined to the literals around it by the compiler, so it must expand to a
    // string literal. The cat makes /dev/stdout a pipe, which cannot be replaced by a finished
    // file as a path on disk could.
    const std::string out = ShellOutput("'" REZADIV_CALC_PATH "' 5 --report /dev/stdout | cat");
    EXPECT_EQ(out.rfind("%PDF-", 0), 0u) << out.substr(0, 40);
    // A PDF closes with %%EOF, which marks where the page ends and the tool's own lines may begin.
    // The assertion after it keeps npos from being used as that position.
    const auto end = out.find("%%EOF");
    ASSERT_NE(end, std::string::npos);
    EXPECT_GT(out.find("Толщина тепловой изоляции = 29,7 мм"), end);
}

// Both target and reason may hold DIR, because some messages repeat the folder.
struct UnwritableCase {
    const char* name;
    const char* target;  // "DIR" stands for the test folder
    const char* reason;
    const char* limits = "";  // shell commands run before the tool
};

// The second base adds just the parameter. TestWithParam would bring in ::testing::Test a second
// time beside the one of CliReportTest.
class CliUnwritableReportTest : public CliReportTest,
                                public ::testing::WithParamInterface<UnwritableCase> {};

// Puts the folder in for each DIR. The search starts again from the front after every replacement,
// so the folder's own path must not contain DIR or the loop would not end.
std::string WithFolder(std::string text, const std::filesystem::path& dir) {
    for (std::size_t at; (at = text.find("DIR")) != std::string::npos;) {
        text.replace(at, 3, dir.string());
    }
    return text;
}

TEST_P(CliUnwritableReportTest, IsAUsageErrorThatLeavesTheOlderFileAlone) {
    std::filesystem::create_directories(dir_ / "folder");
    // The temporary stream is destroyed at the end of the statement, which closes the file; its
    // text is on disk before the tool starts.
    std::ofstream(dir_ / "older.pdf") << "older report";
    const std::string target = WithFolder(GetParam().target, dir_);
    const auto result = RunTool("5 --json --report '" + target + "'", "", GetParam().limits);
    EXPECT_EQ(result.status, 2);
    // The report is settled before the result is printed: a caller that gets a status of 2 finds
    // no JSON that looks like a success.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "rezadiv-calc: cannot write the report to '" + target +
                              "': " + WithFolder(GetParam().reason, dir_) + "\n");
    // The folder is listed in full so that a half-written or temporary file left behind would be
    // noticed. The order of directory_iterator is unspecified, hence the sort.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "older.pdf"}));
    std::ifstream older(dir_ / "older.pdf");
    // A present file could still have been emptied or overwritten, so its content is compared too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older report");
}

// In NoRoomLeft the shell ignores XFSZ, and the tool inherits that: a write past the limit then
// returns an error instead of killing the process. Its target is the existing older.pdf, so the
// failed write has to happen without touching the old content.
INSTANTIATE_TEST_SUITE_P(
    Targets, CliUnwritableReportTest,
    ::testing::Values(UnwritableCase{"EmptyName", "", "no file name was given"},
                      UnwritableCase{"NoSuchFolder", "DIR/missing/report.pdf",
                                     "the folder 'DIR/missing' does not exist"},
                      UnwritableCase{"AFolder", "DIR/folder", "it is a folder"},
                      // A device is written in place, whole or not at all.
                      UnwritableCase{"AFullDevice", "/dev/full", "No space left on device"},
                      // A file size limit cuts the page short, as a full disk does.
                      UnwritableCase{"NoRoomLeft", "DIR/older.pdf",
                                     "the page could not be written completely",
                                     "trap '' XFSZ; ulimit -f 2;"}),
    [](const auto& info) { return info.param.name; });

// The project is written first as a file, run once with a good target and once with a target in a
// folder that does not exist.
TEST_F(CliReportTest, AProjectPrintsItsListBesideItsTextAndAFailureLeavesNothing) {
    const auto project = dir_ / "object.json";
    std::ofstream(project) << R"({"format": "rezadiv-project", "version": 1, "object": "Котельная",
        "pipes": [{"mark": "Т1", "length_m": 12.5, "calculation": "all",
                   "values": {"air": 20, "diameter": 108, "coolant": 300}}]})";
    const auto pdf = dir_ / "list.pdf";
    const auto written =
        RunTool("--project '" + project.string() + "' --report '" + pdf.string() + "'");
    EXPECT_EQ(written.status, 0) << written.err;
    // The length 12.5 of the JSON is printed with a decimal comma, as 12,5.
    EXPECT_EQ(written.out.rfind("1. Т1, 12,5 м", 0), 0u) << written.out;
    const std::string info = ShellOutput("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;  // A4 landscape
    const std::string text = ShellOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Котельная"), std::string::npos) << text;

    const auto missing = dir_ / "missing" / "list.pdf";
    const auto refused =
        RunTool("--project '" + project.string() + "' --report '" + missing.string() + "'");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("cannot write '" + missing.string() + "'"), std::string::npos)
        << refused.err;
    // A missing folder is refused and not created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

// A batch has many calculations and the report is the page of one. The option is refused before a
// file appears, although the batch itself is good.
TEST_F(CliReportTest, BatchRunsTakeNoReport) {
    const auto result =
        RunTool("--batch - --report '" + (dir_ / "x.pdf").string() + "'", "type\n1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
}

}  // namespace
}  // namespace rezadiv

namespace rezadiv {
namespace {

// rezadiv-calc --protocol: the calculation protocol beside the usual output.
struct ProtocolRefusalCase {
    const char* name;
    const char* arguments;  // "DIR" stands for the test folder
    int status;
    const char* error;  // the start of standard error
};

// The folder starts empty in each case, which is what lets the test demand that it is empty
// afterwards.
class CliProtocolRefusalTest : public ::testing::TestWithParam<ProtocolRefusalCase> {
protected:
    testing::ScratchFolder scratch_{"cli-protocol"};
};

TEST_P(CliProtocolRefusalTest, WritesNoFileAndSaysWhy) {
    const auto& c = GetParam();
    std::string arguments = c.arguments;
    // Replaces a single DIR, and each case must have one: with none, find returns npos and replace
    // throws.
    arguments.replace(arguments.find("DIR"), 3, scratch_.Path().string());
    const auto result = testing::RunTool(arguments);
    EXPECT_EQ(result.status, c.status);
    // Only the start is compared, since the rest may hold the folder's path, which differs between
    // runs.
    EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(scratch_.Path()));
}

// The refusals come from different places: the file's extension, a value, and two ways of running
// that take no protocol. In the last three the file name is good, so the inputs or the way of
// running must be refused before it is opened.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CliProtocolRefusalTest,
    ::testing::Values(
        ProtocolRefusalCase{"AnotherExtension", "1 --protocol 'DIR/protocol.docx'", 2,
                            "rezadiv-calc: cannot write the protocol to '"},
        ProtocolRefusalCase{"RefusedInputs", "1 --air -300 --protocol 'DIR/protocol.pdf'", 2,
                            "rezadiv-calc: --air needs a temperature not below -273.15 °C"},
        ProtocolRefusalCase{"Sites", "sites Москва --protocol 'DIR/protocol.pdf'", 2,
                            "rezadiv-calc: sites takes a TEXT and --json only"},
        ProtocolRefusalCase{"Batch", "--batch - --protocol 'DIR/protocol.pdf'", 2,
                            "rezadiv-calc: --batch takes its types and values from the file only"}),
    [](const auto& info) { return info.param.name; });

// A run that stops with status 1 still leaves a protocol, in contrast to the refusals with status
// 2 above. The pipe of 100 mm is one that CliTest shows type 1 stopping on for want of a nominal
// bore.
TEST(CliProtocolTest, AnIncompleteCalculationKeepsItsStatusAndItsProtocolSaysSo) {
    testing::ScratchFolder scratch{"cli-protocol-incomplete"};
    const auto pdf = scratch.Path() / "incomplete.pdf";
    const auto result = testing::RunTool("all --coolant 130 --diameter 100 --air 5 --protocol '" +
                                         pdf.string() + "'");
    EXPECT_EQ(result.status, 1);
    const std::string text = testing::ShellOutput("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Расчет не завершен"), std::string::npos) << text;
}

}  // namespace
}  // namespace rezadiv
