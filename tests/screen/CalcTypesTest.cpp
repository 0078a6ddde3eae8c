/*
 * Checks the table of inputs that describes the calculations, and its agreement with the window.
 * FindInput looks up a row by name, and the other functions take that row and a type number to
 * tell which types read it, which field holds it and what it starts with. InputField answers 0
 * where a type has no box for the input. One test compares the table with the window's layout as
 * sets of fields, so a field added on one side alone makes it fail.
 */
#include "calc/CalcTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screen/FieldLayout.h"

namespace rezadiv {
namespace {

// The window's type number 0, none chosen yet, is no calculation; all
// criteria is one of its own, with no type number.
TEST(Calculation, IsAllCriteriaOrOneOfTheFiveTypes) {
    // 0 and 6 are the numbers just outside the valid types 1 to 5.
    EXPECT_EQ(CalculationOfType(0), std::nullopt);
    EXPECT_EQ(CalculationOfType(6), std::nullopt);
    EXPECT_EQ(CalculationOfType(1), Calculation::NormFlux);
    EXPECT_EQ(CalculationOfType(5), Calculation::Channel);
    EXPECT_EQ(TypeOf(Calculation::AllCriteria), std::nullopt);
    EXPECT_EQ(TypeOf(Calculation::Freezing), 4);
    EXPECT_EQ(CalculationCaption(Calculation::AllCriteria), "по всем критериям");
    EXPECT_EQ(CalculationCaption(Calculation::Condensation), "против конденсации");
    // The caption can be asked for by type number as well as by Calculation; the number 0 gives an
    // empty text, not an error.
    EXPECT_EQ(CalculationCaption(0), "");
}

struct ReadsCase {
    const char* name;
    const char* input;
    std::vector<int> types;
};

class TypesReadingTest : public ::testing::TestWithParam<ReadsCase> {};

TEST_P(TypesReadingTest, NamesTheTypesWhoseScreenShowsTheInput) {
    const auto& c = GetParam();
    const InputSpec* input = FindInput(c.input);
    // FindInput returns null for an unknown name, so a misspelt row ends here before the pointer
    // is used.
    ASSERT_NE(input, nullptr);
    // The vectors are compared by position, so the types of a row are listed in ascending order.
    EXPECT_EQ(TypesReading(*input), c.types);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TypesReadingTest,
    ::testing::Values(
        ReadsCase{"Air", "air", {1, 2, 3, 4}}, ReadsCase{"Diameter", "diameter", {1, 2, 3, 4, 5}},
        ReadsCase{"Coolant", "coolant", {1, 2, 3}}, ReadsCase{"Surface", "surface", {3}},
        ReadsCase{"Wall", "wall", {4}}, ReadsCase{"NoFlowHours", "no-flow-hours", {4}},
        ReadsCase{"Ground", "ground", {5}}, ReadsCase{"Humidity", "humidity", {2}},
        ReadsCase{"Location", "location", {1, 2, 3}}, ReadsCase{"Cover", "cover", {1, 2, 3}},
        ReadsCase{"Hours", "hours", {1, 5}}, ReadsCase{"Region", "region", {1, 5}}),
    [](const auto& info) { return info.param.name; });

TEST(CalcInputTable, EveryBoxOfEveryTypeIsOneValueOfTheTable) {
    for (int type = 1; type < CalcTypeCount; ++type) {
        std::set<int> fromTable;
        for (const InputSpec& input : InputTable()) {
            // A 0 counts as false here, so inputs without a box in this type add nothing. Field 0
            // therefore cannot enter this set, which is why the loop over the layout starts at 1
            // too.
            if (const int field = InputField(input, type)) {
                fromTable.insert(field);
            }
        }
        std::set<int> shown;
        for (int field = 1; field < LayoutFieldCount; ++field) {
            // Type 1 shows the norm it finds; nobody types it.
            if (IsFieldShown(type, field) && field != 6) {
                shown.insert(field);
            }
        }
        // For type 4 both sets hold 1, 3, 8, 11 and 16, the fields that FieldLayoutTest lists for
        // it.
        EXPECT_EQ(fromTable, shown) << "type " << type;
    }
}

struct StartCase {
    const char* name;
    const char* input;
    int type;
    const char* start;
};

class StartValueTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartValueTest, IsWhatTheWindowStartsWith) {
    // The result of FindInput is used unchecked, so a row must name an existing input. The start
    // can differ by type: location is outdoors for type 1 but indoors for type 2, as the starting
    // StatFlag has it. An input the type does not read gives an empty text.
    EXPECT_EQ(StartValue(*FindInput(GetParam().input), GetParam().type), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StartValueTest,
                         ::testing::Values(StartCase{"Air", "air", 1, "20"},
                                           StartCase{"ChannelDepth", "depth", 5, "2,0"},
                                           StartCase{"PairDiameter", "diameter", 5, "108"},
                                           StartCase{"Outdoors", "location", 1, "outdoors"},
                                           StartCase{"CondensationIndoors", "location", 2,
                                                     "indoors"},
                                           StartCase{"Cover", "cover", 3, "non-metal"},
                                           StartCase{"Hours", "hours", 5, "up-to-5000"},
                                           StartCase{"Region", "region", 1, "0 Европейские районы"},
                                           StartCase{"NotRead", "region", 2, ""}),
                         [](const auto& info) { return info.param.name; });

TEST(CalcInputTable, DiameterIsThePairDiameterOnTheChannel) {
    const InputSpec& diameter = *FindInput("diameter");
    // One input name stands for two fields: 3 in type 1 and 23 in type 5, so code that stores a
    // diameter has to ask with the type at hand.
    EXPECT_EQ(InputField(diameter, 1), 3);
    EXPECT_EQ(InputField(diameter, 5), 23);
    EXPECT_EQ(InputField(diameter, 0), 0);
}

TEST(CalcInputTable, ReadsTheWordsOfChoicesAndRegions) {
    EXPECT_EQ(ParseChoiceWord(*FindInput("location"), "indoors"), true);
    // false is a real answer here and nullopt means that the word does not belong to this input,
    // so a caller has to ask whether there is a value before using it. "indoors" is a word of
    // location, yet for hours it gives nullopt.
    EXPECT_EQ(ParseChoiceWord(*FindInput("location"), "outdoors"), false);
    EXPECT_EQ(ParseChoiceWord(*FindInput("cover"), "non-metal"), false);
    EXPECT_EQ(ParseChoiceWord(*FindInput("hours"), "over-5000"), true);
    EXPECT_EQ(ParseChoiceWord(*FindInput("hours"), "indoors"), std::nullopt);
    EXPECT_EQ(ParseChoiceWord(*FindInput("air"), "indoors"), std::nullopt);
    // Regions run from 0 to 5, so 6 is the first number refused.
    EXPECT_EQ(ParseRegion("5"), 5);
    EXPECT_EQ(ParseRegion("6"), std::nullopt);
    EXPECT_EQ(ParseRegion(""), std::nullopt);
    EXPECT_EQ(FindInput("nothing"), nullptr);
}

}  // namespace
}  // namespace rezadiv
