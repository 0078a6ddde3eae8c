/*
 * Pins what a new CalcState holds and where the input boxes stand in the window. The flags are
 * arrays indexed by type number, and CurrentOptions reads them at CurCalcType, so a change of type
 * changes the options without touching a flag. The layout tests hold the field numbers, positions
 * and start texts as fixed figures, so moving a box or changing its start text means changing the
 * rows here too.
 */
#include "screen/CalcState.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/FieldLayout.h"

namespace rezadiv {
namespace {

TEST(CalcStateTest, StartsWithNoTypeZeroRecordsAndTheDesignedFlags) {
    const CalcState state;
    EXPECT_EQ(state.CurCalcType, 0);
    for (const auto& record : state.CalcRecords) {
        for (double v : record) {
            EXPECT_EQ(v, 0.0);
        }
    }
    // Slot 0 stands for no type chosen. The single 1 makes condensation, type 2, start indoors
    // while the other types start outdoors.
    EXPECT_EQ(state.StatFlag, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(state.TypeFlag, (std::array<int, 6>{}));
    EXPECT_EQ(state.TimeFlag, (std::array<int, 6>{}));
    EXPECT_EQ(state.DoneFlag, (std::array<int, 6>{}));
    for (const auto& format : state.FieldFormat) {
        EXPECT_EQ(format.Text(), "");
    }
}

TEST(CalcStateTest, OptionsFollowTheFlagsOfTheTypeOnTheScreen) {
    CalcState state;
    state.CurCalcType = 2;
    EXPECT_TRUE(state.CurrentOptions().indoors);
    state.CurCalcType = 1;
    EXPECT_FALSE(state.CurrentOptions().indoors);
    // Flags set for types 5 and 3 stay without effect while type 1 is current. Once type 5 is
    // current its own hours flag shows, but the cover flag of type 3 still does not.
    state.TimeFlag[5] = 1;
    state.TypeFlag[3] = 1;
    EXPECT_FALSE(state.CurrentOptions().over5000Hours);
    state.CurCalcType = 5;
    EXPECT_TRUE(state.CurrentOptions().over5000Hours);
    EXPECT_FALSE(state.CurrentOptions().metalCover);
}

struct LayoutRow {
    int field;
    int top;  // in the window, input area offset included
};

struct TypeLayoutCase {
    const char* name;
    int type;
    // Listed by ascending field number, because the test collects the shown fields in that order
    // and compares by position.
    std::vector<LayoutRow> rows;
};

class FieldLayoutTest : public ::testing::TestWithParam<TypeLayoutCase> {};

TEST_P(FieldLayoutTest, ShowsExactlyItsFieldsInTheirRows) {
    const auto& c = GetParam();
    std::vector<LayoutRow> shown;
    for (int k = 0; k < LayoutFieldCount; ++k) {
        if (IsFieldShown(c.type, k)) {
            EXPECT_EQ(FieldLeft[c.type][k], 416);
            // FieldTop counts from the top of the input area, and the offset turns it into the
            // window position that the rows hold.
            shown.push_back({k, FieldTop[c.type][k] + FieldTopOffset});
        }
    }
    // A wrong count has to end the test here, or the loop below could read past the end of c.rows.
    ASSERT_EQ(shown.size(), c.rows.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].field, c.rows[i].field);
        EXPECT_EQ(shown[i].top, c.rows[i].top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, FieldLayoutTest,
    ::testing::Values(TypeLayoutCase{"NoneChosen", 0, {}},
                      TypeLayoutCase{"NormFlux", 1, {{1, 72}, {3, 104}, {4, 136}, {6, 200}}},
                      TypeLayoutCase{"Condensation", 2, {{1, 72}, {3, 104}, {4, 136}, {32, 200}}},
                      TypeLayoutCase{"SurfaceTemp", 3, {{1, 72}, {3, 104}, {4, 136}, {7, 200}}},
                      TypeLayoutCase{
                          "Freezing", 4, {{1, 72}, {3, 104}, {8, 136}, {11, 168}, {16, 200}}},
                      TypeLayoutCase{"Channel",
                                     5,
                                     {{17, 72},
                                      {18, 104},
                                      {19, 136},
                                      {20, 168},
                                      {21, 200},
                                      {23, 232},
                                      {24, 264},
                                      {27, 296}}}),
    [](const auto& info) { return info.param.name; });

TEST(FieldLayoutTest, OutOfRangeTypesAndFieldsAreNotShown) {
    // The numbers lie just outside the tables on both sides: 5 and 32 are the highest type and
    // field in the rows above. The answer has to be false, without reading beyond an array.
    EXPECT_FALSE(IsFieldShown(-1, 1));
    EXPECT_FALSE(IsFieldShown(6, 1));
    EXPECT_FALSE(IsFieldShown(1, 33));
    EXPECT_FALSE(IsFieldShown(1, -1));
}

TEST(FieldLayoutTest, BoxesStartWithTheDesignedTexts) {
    const std::vector<std::pair<int, const char*>> expected{
        {1, "20"},  {3, "108"}, {4, "300"},  {6, "20,0"}, {7, "20"},     {8, "5,0"},    {11, "20"},
        {16, "20"}, {17, "5"},  {18, "1,8"}, {19, "2,0"}, {20, "0,555"}, {21, "0,555"}, {23, "108"},
        {24, "65"}, {27, "50"}, {32, "20"},  {2, ""},     {5, ""},       {22, ""},      {26, ""}};
    // The decimals of a start text matter, since a calculation writes the box back in the format
    // it finds there. The fields with an empty text are shown by no type.
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(FieldStartText(field), text) << field;
    }
}

}  // namespace
}  // namespace rezadiv
