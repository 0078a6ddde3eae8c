// The tool's help and the README's table, both made from the table of inputs.
#include "cli/HelpText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/CalcTypes.h"
#include "cli/ToolRunner.h"

namespace rezadiv {
namespace {

using testing::RunTool;

// The whole table has to occur in the README as one unbroken run of bytes, so a changed space, row
// or line ending fails the test. Reading in binary mode keeps line endings as they are stored. If
// the README can't be opened, the text stays empty and the search for the table fails. The failure
// message prints the table, ready to paste in.
TEST(HelpTest, TheReadmeShowsTheTableOfTheCode) {
    std::ifstream file(REZADIV_README, std::ios::binary);
    std::ostringstream readme;
    readme << file.rdbuf();
    const std::string table = cli::InputsMarkdownTable();
    EXPECT_NE(readme.str().find(table), std::string::npos)
        << "The README's table of inputs should read:\n"
        << table;
}

TEST(HelpTest, TeachesEveryInputWithItsWordsTypesAndStart) {
    const auto result = RunTool("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::string& help = result.out;
    // The spaces and line breaks inside these parts are matched too, so they pin the alignment and
    // wrapping of the help as well as its wording.
    for (const char* part :
         {"--air N                      air temperature, °C; types 1–4; start 20\n",
          "--location indoors|outdoors  where the pipe lies; types 1–3;\n"
          "                               start outdoors (type 2: indoors)\n",
          "--cover metal|non-metal", "--hours over-5000|up-to-5000", "start up-to-5000",
          "--region 0-5|NAME", "5 Районы Крайнего Севера", "  3  surface-temp  ",
          "rezadiv-calc --batch pipes.csv", "--report channel.pdf", "--json\n",
          "  1  the calculation stopped with a message (a batch, a project: some row\n",
          "  all              by every criterion", "--project FILE",
          "rezadiv-calc --project object.json --xlsx object.xlsx"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // Walking the table itself means a newly added input fails here until the help has a line for
    // it. The trailing space keeps a longer name from standing in for a shorter one: "  --air " is
    // not found in "  --air-freezing N".
    for (const InputSpec& input : InputTable()) {
        EXPECT_NE(help.find("  --" + std::string(input.name) + " "), std::string::npos)
            << input.name;
    }
}

struct TypeHelpCase {
    const char* name;
    const char* arguments;
    std::vector<const char*> shown;
    // Matched as plain substrings, so a bare "--air" also rules out any longer option that begins
    // with it.
    std::vector<const char*> hidden;
};

class TypeHelpTest : public ::testing::TestWithParam<TypeHelpCase> {};

TEST_P(TypeHelpTest, ListsOnlyTheInputsOfTheType) {
    const auto result = RunTool(GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    for (const char* option : GetParam().shown) {
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }
    for (const char* option : GetParam().hidden) {
        EXPECT_EQ(result.out.find(option), std::string::npos) << option;
    }
}

// The last argument names each case from its first field, and GoogleTest accepts only unique names
// made of letters, digits and underscores. Hidden parts such as "types 1" and "(type 2: indoors)"
// check that notes spanning several types are dropped once one calculation is chosen.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeHelpTest,
    ::testing::Values(
        TypeHelpCase{"HelpOfANumber",
                     "help 3",
                     {"Type 3, surface-temp", "--surface N", "--location", "start 300"},
                     {"--ground", "--hours", "--region", "--humidity", "types 1"}},
        TypeHelpCase{"HelpOfAName",
                     "help condensation",
                     {"--humidity N", "where the pipe lies; start indoors"},
                     {"--surface", "--wall"}},
        TypeHelpCase{"HelpOfAllCriteria",
                     "help all",
                     {"1  the norms (type 1)", "--no-flow-hours N", "freezing is not checked",
                      "--region", "where the pipe lies; start outdoors\n"},
                     {"--surface", "--ground", "--supply", "(type 2: indoors)"}},
        TypeHelpCase{"TypeThenHelp",
                     "channel --help",
                     {"Type 5, channel", "--depth N", "start 2,0", "--region", "Урал"},
                     {"--air", "--location", "--coolant"}}),
    [](const auto& info) { return info.param.name; });

// The two calls differ both in word order and in number against name, so one comparison covers
// both differences.
TEST(HelpTest, TypeHelpIsTheSameWhicheverWayItIsAsked) {
    EXPECT_EQ(RunTool("4 --help").out, RunTool("help freezing").out);
}

}  // namespace
}  // namespace rezadiv
