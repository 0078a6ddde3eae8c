// Batch files as engineers have them: saved by a spreadsheet, with its
// separator, byte order mark and code page, of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api/CalcRequest.h"
#include "calc/CalcTypes.h"
#include "cli/ToolRunner.h"

namespace rezadiv {
namespace {

using testing::RunTool;
using testing::ShellOutput;

// The folder comes from a macro that the build defines as a string, so the fixtures are found from
// whatever directory the tests are started in, as long as the path is absolute.
const std::string DataDir = REZADIV_CLI_TEST_DATA;

// Single quotes keep spaces and other special characters of a path from being read by the shell.
// The path itself must hold no single quote, since that would end the quoting early.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// The result is already quoted for the shell, so callers join it to a command line as it is and
// must not quote it again.
std::string Fixture(const char* name) {
    return Quoted(DataDir + "/" + name);
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters
// and digits; the file is looked up in the fixture folder.
struct SpreadsheetCase {
    const char* name;
    const char* file;
};

class SpreadsheetFileTest : public ::testing::TestWithParam<SpreadsheetCase> {};

// The same pipe list, saved four ways, gives the very rows of the plain CSV.
TEST_P(SpreadsheetFileTest, GivesTheRowsOfThePlainCsv) {
    // The run on the plain file is the reference, so the test states no figures of its own. JSON
    // is asked for because CSV output follows the separator of its input and would differ between
    // the files even with equal rows.
    const auto plain = RunTool("--batch " + Fixture("pipes.csv") + " --json");
    const auto saved = RunTool("--batch " + Fixture(GetParam().file) + " --json");
    EXPECT_EQ(saved.err, "");
    // The status is compared with that of the plain run rather than with 0, so the test depends on
    // the two files being treated alike and not on how the pipes turn out.
    EXPECT_EQ(saved.status, plain.status);
    EXPECT_EQ(saved.out, plain.out);
    // Five rows, none of them refused for a cell read wrongly.
    EXPECT_EQ(std::count(saved.out.begin(), saved.out.end(), '\n'), 5);
    // Equal output alone would also pass if both files were refused in the same way. The count of
    // lines and this search rule that out.
    EXPECT_EQ(saved.out.find("\"error\""), std::string::npos) << saved.out;
}

// The plain file is the reference inside the test and therefore no case here. The lambda names
// each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Files, SpreadsheetFileTest,
    ::testing::Values(SpreadsheetCase{"SemicolonsDecimalCommasMarkAndBlankRows",
                                      "pipes-excel-utf8.csv"},
                      SpreadsheetCase{"Windows1251", "pipes-excel-1251.csv"},
                      SpreadsheetCase{"Tabs", "pipes-tab.csv"}),
    [](const auto& info) { return info.param.name; });

// A case pairs an input file and extra options with the opening bytes of the CSV they must give.
struct OutputFormCase {
    const char* name;
    const char* file;
    const char* options;
    const char* start;  // the output up to the end of its first data row
};

class BatchOutputFormTest : public ::testing::TestWithParam<OutputFormCase> {};

// The header shows the separator and the mark, and the first data row shows the quoting that goes
// with that separator. Later rows are left unchecked here.
TEST_P(BatchOutputFormTest, FollowsTheInputUnlessASeparatorIsGiven) {
    const auto result = RunTool("--batch " + Fixture(GetParam().file) + " " + GetParam().options);
    const std::string start = GetParam().start;
    // If the output is shorter than the expected start, substr gives what there is and the
    // comparison fails with both texts shown; it does not throw.
    EXPECT_EQ(result.out.substr(0, start.size()), start);
}

// The thickness 60,3 shows why quoting must follow the separator: with commas it is written "60,3"
// in quotes, with semicolons or tabs it stands bare. The byte order mark depends on the input and
// not on the separator, so CommaForced still starts with EF BB BF while TabForced, made from the
// plain file, has none.
INSTANTIATE_TEST_SUITE_P(
    Forms, BatchOutputFormTest,
    ::testing::Values(
        OutputFormCase{"PlainStaysPlain", "pipes.csv", "",
                       "type,air,diameter,coolant,location,cover,hours,region,height,width,"
                       "thickness_mm,cylinder,check_holds,messages,error\n"
                       "1,5,108,150,outdoors,metal,over-5000,Урал,,,\"60,3\",108x70,да,,\n"},
        OutputFormCase{"SpreadsheetGetsItsSemicolonsAndMarkBack", "pipes-excel-utf8.csv", "",
                       "\xEF\xBB\xBFtype;air;diameter;coolant;location;cover;hours;region;"
                       "height;width;thickness_mm;cylinder;check_holds;messages;error\n"
                       "1;5;108;150;outdoors;metal;over-5000;Урал;;;60,3;108x70;да;;\n"},
        OutputFormCase{"Windows1251ComesBackAsMarkedUtf8", "pipes-excel-1251.csv", "",
                       "\xEF\xBB\xBFtype;air;diameter;coolant;location;cover;hours;region;"
                       "height;width;thickness_mm;cylinder;check_holds;messages;error\n"
                       "1;5;108;150;outdoors;metal;over-5000;Урал;;;60,3;108x70;да;;\n"},
        OutputFormCase{"CommaForced", "pipes-excel-utf8.csv", "--separator ,",
                       "\xEF\xBB\xBFtype,air,diameter,coolant,location,cover,hours,region,"
                       "height,width,thickness_mm,cylinder,check_holds,messages,error\n"
                       "1,5,108,150,outdoors,metal,over-5000,Урал,,,\"60,3\",108x70,да,,\n"},
        OutputFormCase{
            "TabForced", "pipes.csv", "--separator tab",
            "type\tair\tdiameter\tcoolant\tlocation\tcover\thours\tregion\theight\t"
            "width\tthickness_mm\tcylinder\tcheck_holds\tmessages\terror\n"
            "1\t5\t108\t150\toutdoors\tmetal\tover-5000\tУрал\t\t\t60,3\t108x70\tда\t\t\n"}),
    [](const auto& info) { return info.param.name; });

// The bytes go in as the last line of an otherwise good batch.
struct UnreadableCase {
    const char* name;
    // A std::string and not a char pointer, because two of the cases hold zero bytes, at which a C
    // string would end.
    std::string bytes;
};

class UnreadableTextTest : public ::testing::TestWithParam<UnreadableCase> {};

// An encoding can be ruled out by the very last byte, so the whole input has to be judged before
// the first row is written. A tool that decoded line by line would already have printed the rows
// for 1,5 and 1,6.
TEST_P(UnreadableTextTest, IsRefusedBeforeAnyRow) {
    // Good rows come first: nothing of them may appear.
    const auto result = RunTool("--batch -", "type,air\n1,5\n1,6\n" + GetParam().bytes + "\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "rezadiv-calc: standard input is neither UTF-8 nor Windows-1251 text\n");
}

// The explicit lengths 4 and 6 count the zero bytes; without them the strings would be cut to
// "1,5" and to the mark with its first letter.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableTextTest,
                         ::testing::Values(
                             // 0x98 is the one byte that Windows-1251 leaves without a character;
                             // the other bytes make the text no UTF-8.
                             UnreadableCase{"NeitherEncoding", "1,\xD3\xF0\x98"},
                             UnreadableCase{"NulByte", std::string("1,5\0", 4)},
                             UnreadableCase{"Utf16", std::string("\xFF\xFEt\0y\0", 6)}),
                         [](const auto& info) { return info.param.name; });

// Standard input cannot be reopened or rewound when it is a pipe, so the code page must be
// recognised from what was read once.
TEST(BatchInputTest, APipeIsReadLikeAFile) {
    const std::string tool = Quoted(REZADIV_CALC_PATH);
    const std::string fromPipe =
        ShellOutput("cat " + Fixture("pipes-excel-1251.csv") + " | " + tool + " --batch -");
    const auto fromFile = RunTool("--batch " + Fixture("pipes-excel-1251.csv"));
    EXPECT_EQ(fromPipe, fromFile.out);
    // Two empty outputs would be equal as well. Finding a region name in UTF-8 shows that rows
    // came out and that the Windows-1251 letters were converted.
    EXPECT_NE(fromPipe.find("Районы Крайнего Севера"), std::string::npos);
}

// The csv text is given on standard input, and status is the exit status expected for the whole
// batch.
struct BatchStatusCase {
    const char* name;
    const char* csv;
    int status;
};

class BatchStatusTest : public ::testing::TestWithParam<BatchStatusCase> {};

TEST_P(BatchStatusTest, TheWorstRowSetsTheExitStatus) {
    const auto result = RunTool("--batch -", GetParam().csv);
    EXPECT_EQ(result.status, GetParam().status) << result.out << result.err;
    // Even with status 2 standard error stays empty: a bad row is reported in its own place in the
    // output, unlike a file that cannot be read at all.
    EXPECT_EQ(result.err, "");
}

// The statuses rank 0 for computed, 1 for stopped by the method and 2 for a usage error, and the
// highest one wins wherever its row stands. In OneStopped a good row follows the stop and does not
// lower the 1; in UsageErrorOutweighsAStop the stop comes last and does not replace the 2.
INSTANTIATE_TEST_SUITE_P(
    Batches, BatchStatusTest,
    ::testing::Values(BatchStatusCase{"AllComputed", "type,air\n1,\n4,-20\n", 0},
                      BatchStatusCase{"WarningsAreComputed", "type\n5\n", 0},
                      BatchStatusCase{"HeaderOnly", "type\n", 0},
                      BatchStatusCase{"OneStopped", "type\n1\n2\n1\n", 1},
                      BatchStatusCase{"OneUsageError", "type,air\n1,5\n1,x\n", 2},
                      BatchStatusCase{"UsageErrorOutweighsAStop", "type,air\n1,x\n2,\n", 2}),
    [](const auto& info) { return info.param.name; });

// A value every input accepts.
std::string SampleValue(const InputSpec& input) {
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a new kind is added.
    switch (input.kind) {
        case InputKind::Choice:
            return std::string(input.setWord);
        case InputKind::Region:
            return "Урал";
        case InputKind::Supports:
            return "hangers";
        case InputKind::Value:
            break;
    }
    // The decimal point spares the quotes that 1,5 would need in a comma-separated row, and 1.5
    // lies within the range from 1 to 3 that loss-k takes.
    return "1.5";
}

// The expected text of every row comes from ReadToolRequest, so the batch and the command line are
// held to the same refusals word for word.
TEST(BatchRowRuleTest, EveryInputOnEveryTypeFollowsTheRuleOfTheCommandLine) {
    // One row per input and type, only that input's cell filled; an empty
    // cell of an input the type does not read is no error.
    std::string csv = "type";
    for (const InputSpec& input : InputTable()) {
        csv += "," + std::string(input.name);
    }
    csv += "\n";
    std::vector<std::string> expected;
    // The rows of the CSV and the entries of expected are added in the same pass, which keeps the
    // two in step by index.
    for (const InputSpec& input : InputTable()) {
        for (int type = 1; type <= 5; ++type) {
            csv += std::to_string(type);
            for (const InputSpec& column : InputTable()) {
                // The inputs are told apart by address, so InputTable must hand out the same
                // objects on each call.
                csv += "," + (&column == &input ? SampleValue(input) : "");
            }
            csv += "\n";
            const auto read = api::ReadToolRequest(
                *CalculationOfType(type), {{std::string(input.name), SampleValue(input)}}, nullptr);
            const auto* refused = std::get_if<std::string>(&read);
            // An empty string stands for an accepted row and matches the default that is read
            // below when a row has no "error".
            expected.push_back(refused ? *refused : "");
        }
    }
    const auto result = RunTool("--batch - --json", csv);
    EXPECT_EQ(result.status, 2);
    std::istringstream lines(result.out);
    std::size_t row = 0;
    std::size_t refused = 0;
    for (std::string line; std::getline(lines, line); ++row) {
        // This stops the test before a surplus line of output could index past the end of
        // expected.
        ASSERT_LT(row, expected.size());
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json.value("error", ""), expected[row]) << line;
        refused += json.contains("error") ? 1 : 0;
    }
    // The loop compares just the lines that came, so rows missing at the end show up here.
    EXPECT_EQ(row, expected.size());
    // The inputs read by 42 pairs of input and type; the rest are refused, and
    // so is type 4's diameter of 1,5 mm, too thin for the start wall of 5 mm.
    EXPECT_EQ(refused, expected.size() - 41);
}

// A row's cells are read as the tool reads its arguments, and a row with
// several bad cells is refused for the first of them from the left, though
// the tool would name the air first.
TEST(BatchRowRuleTest, ARowIsRefusedForItsFirstBadCellFromTheLeft) {
    // Row 1 has two bad cells, coolant x and air y, and names the coolant because its column
    // stands first. Row 3 has a coolant but neither air nor diameter, which all needs. Rows are
    // counted from 1 without the header.
    const auto result = RunTool("--batch - --json",
                                "type,coolant,air,location\n"
                                "1,x,y,\n"
                                "2,95,5,outdoors\n"
                                "all,95,,\n"
                                "1,95,-300,\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out,
              "{\"row\":1,\"error\":\"--coolant needs a number, not 'x'\"}\n"
              "{\"row\":2,\"error\":\"type 2 is always calculated indoors\"}\n"
              "{\"row\":3,\"error\":\"all needs --diameter and --air or --site\"}\n"
              "{\"row\":4,\"error\":\"--air needs a temperature not below -273.15 °C, "
              "not '-300'\"}\n");
    // The same two bad values as arguments name the air, although the coolant was typed first.
    // Searching from position 0 makes this a test of the start, since more text may follow the
    // message.
    EXPECT_EQ(RunTool("1 --coolant x --air y")
                  .err.rfind("rezadiv-calc: --air needs a number, not 'y'\n", 0),
              0u);
}

// The input is the format text of a shell printf, so a line break is written as \\n here and a
// percent sign or single quote would not pass through as itself.
struct FullOutputCase {
    const char* name;
    const char* arguments;
    const char* input;
};

class FullOutputTest : public ::testing::TestWithParam<FullOutputCase> {};

// Writes to /dev/full fail for lack of space, often not before buffered output is flushed. The
// tool must therefore check its output at the end as well. The shell's $? is the status of the
// last program in the pipeline, which is the tool.
TEST_P(FullOutputTest, AFullOutputIsNoSuccess) {
    const std::string command = std::string("printf '") + GetParam().input + "' | '" +
                                REZADIV_CALC_PATH + "' " + GetParam().arguments +
                                " >/dev/full 2>/dev/null; echo $?";
    EXPECT_EQ(ShellOutput(command), "2\n");
}

// Both ways of running and both output forms are covered. Type 1 on its start values otherwise
// exits with 0, so the 2 comes from the failed output.
INSTANTIATE_TEST_SUITE_P(Outputs, FullOutputTest,
                         ::testing::Values(FullOutputCase{"OneCalculation", "1", ""},
                                           FullOutputCase{"OneCalculationAsJson", "5 --json", ""},
                                           FullOutputCase{"Batch", "--batch -", "type\\n1\\n"},
                                           FullOutputCase{"BatchAsJson", "--batch - --json",
                                                          "type\\n1\\n"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
