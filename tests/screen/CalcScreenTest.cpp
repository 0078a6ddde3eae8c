/*
 * Checks the functions behind the calculation screen: the hint for the surface temperature, the
 * item lists of the boxes, the option panels of a type, the captions of the options and the region
 * proposed for a site. The tables of cases run through one parameterized body per table, so a new
 * case is a new row, and its name becomes part of the test's name and must differ from its
 * neighbours. No window is opened. The last test carries one CalcState through several steps, so
 * its later expectations rest on what the earlier steps left behind.
 */
#include "screen/CalcScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/CalcState.h"
#include "text/NumberRules.h"

namespace rezadiv {
namespace {

// statFlag is 1 indoors and 0 outdoors, typeFlag 1 for a metal cover and 0 for a non-metal one.
// coolantText is the text of the box as typed, so a row also covers how that text becomes a
// number.
struct HintCase {
    const char* name;
    int statFlag;
    int typeFlag;
    const char* coolantText;
    const char* hint;
};

class SurfaceTempHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(SurfaceTempHintTest, RecommendsBySiteCoverAndCoolant) {
    const auto& c = GetParam();
    // The indoor limit is strict: "101" gives +45С, while "100" gives +35С, and so does "100,5",
    // which is read as 100. A text without a number falls on the +35С side.
    EXPECT_EQ(SurfaceTempHint(c.statFlag, c.typeFlag, HintCoolantTemp(c.coolantText)), c.hint);
}

// Indoors only the coolant counts, read up to the first comma; outdoors only the cover.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceTempHintTest,
    ::testing::Values(HintCase{"IndoorsHot", 1, 0, "150", "Рекомендуется +45С"},
                      HintCase{"IndoorsJustOver", 1, 1, "101", "Рекомендуется +45С"},
                      HintCase{"IndoorsAtLimit", 1, 0, "100", "Рекомендуется +35С"},
                      HintCase{"IndoorsCommaEndsNumber", 1, 0, "100,5", "Рекомендуется +35С"},
                      HintCase{"IndoorsCommaDecimalsDropped", 1, 0, "150,5", "Рекомендуется +45С"},
                      HintCase{"IndoorsPointIsDecimal", 1, 0, "100.5", "Рекомендуется +45С"},
                      HintCase{"IndoorsEmpty", 1, 0, "", "Рекомендуется +35С"},
                      HintCase{"IndoorsNoNumber", 1, 0, "abc", "Рекомендуется +35С"},
                      HintCase{"OutdoorsMetal", 0, 1, "300", "Рекомендуется +55С"},
                      HintCase{"OutdoorsNonMetal", 0, 0, "300", "Рекомендуется +60С"},
                      HintCase{"OutdoorsIgnoresCoolant", 0, 0, "20", "Рекомендуется +60С"}),
    [](const auto& info) { return info.param.name; });

TEST(CalcScreenTest, DiameterItemsAreTheStandardDiametersInMillimetres) {
    // begin() and end() come from two calls, so DiameterItemsOf has to hand back the same lasting
    // list both times, not a fresh container. The order counts as well as the texts, because
    // MatchingItem answers with a position in this list.
    const std::vector<std::string_view> items(DiameterItemsOf(1).begin(), DiameterItemsOf(1).end());
    const std::vector<std::string_view> expected{
        "15", "18",  "21",  "28",  "35",  "42",  "45",  "48",  "57",  "60",  "64",  "70", "76",
        "89", "102", "108", "114", "133", "140", "159", "169", "194", "219", "273", "325"};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(DiameterItemsOf(5).front(), "42");
    // The 20 items fit the 25 above less the five that come before "42".
    EXPECT_EQ(DiameterItemsOf(5).size(), 20U);
    for (int type = 0; type < 5; ++type) {
        EXPECT_EQ(FirstDiameterItem(type), 0) << type;
    }
}

struct MatchCase {
    const char* name;
    int type;
    const char* boxText;
    int item;  // in the type's diameter list; -1: none
};

class MatchingItemTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchingItemTest, FindsTheDiameterOfTheBoxByNumber) {
    const auto& c = GetParam();
    // The match is by value and exact, not to the nearest: "108,0" and "108 (мм)" both find item
    // 15, "108,01" finds none, and "100" is not moved to 102. The position belongs to the type's
    // own list, so "42" is item 0 for type 5 but would be item 5 for type 1.
    EXPECT_EQ(MatchingItem(DiameterItemsOf(c.type), c.boxText), c.item);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MatchingItemTest,
    ::testing::Values(
        MatchCase{"StartText", 1, "108", 15}, MatchCase{"First", 1, "15", 0},
        MatchCase{"Last", 4, "325", 24}, MatchCase{"WithDecimals", 1, "108,0", 15},
        MatchCase{"WithPoint", 1, "108.00", 15}, MatchCase{"WithBracket", 3, "108 (мм)", 15},
        MatchCase{"LeadingBlanks", 2, "  57", 8}, MatchCase{"ChannelListStartsAt42", 5, "42", 0},
        MatchCase{"ChannelListLacks15", 5, "15", -1}, MatchCase{"NotStandard", 1, "100", -1},
        MatchCase{"AlmostStandard", 1, "108,01", -1}, MatchCase{"Empty", 1, "", -1},
        MatchCase{"NoNumber", 1, "труба", -1}),
    [](const auto& info) { return info.param.name; });

// This plain test can share its suite name with the class above, because the parameterized cases
// are registered under the prefix Boxes/.
TEST(MatchingItemTest, FindsTheSupplyTemperature) {
    EXPECT_EQ(MatchingItem(SupplyTempItems, "65"), 0);
    EXPECT_EQ(MatchingItem(SupplyTempItems, "110,0"), 2);
    EXPECT_EQ(MatchingItem(SupplyTempItems, "100"), -1);
}

struct ScreenPartsCase {
    const char* name;
    int type;
    bool locationAndCover;
    bool regionAndHours;
    // Compared just for types that show the region panel; the 0 in the other rows is a filler.
    int regionTop;
};

class ScreenPartsTest : public ::testing::TestWithParam<ScreenPartsCase> {};

TEST_P(ScreenPartsTest, ShowsTheOptionsOfItsMethod) {
    const auto& c = GetParam();
    EXPECT_EQ(ShowsLocationAndCover(c.type), c.locationAndCover);
    EXPECT_EQ(ShowsRegionAndHours(c.type), c.regionAndHours);
    if (c.regionAndHours) {
        EXPECT_EQ(RegionPanelTop(c.type), c.regionTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ScreenPartsTest,
                         ::testing::Values(ScreenPartsCase{"NoneChosen", 0, false, false, 0},
                                           ScreenPartsCase{"NormFlux", 1, true, true, 338},
                                           ScreenPartsCase{"Condensation", 2, true, false, 0},
                                           ScreenPartsCase{"SurfaceTemp", 3, true, false, 0},
                                           ScreenPartsCase{"Freezing", 4, false, false, 0},
                                           ScreenPartsCase{"Channel", 5, false, true, 402}),
                         [](const auto& info) { return info.param.name; });

TEST(CalcScreenTest, OptionCaptionsFollowTheirFlag) {
    EXPECT_EQ(StatCaption(1), "Расположение\nв помещении");
    EXPECT_EQ(StatCaption(0), "Расположение\nна открытом воздухе");
    EXPECT_EQ(TypeCaption(1), "Покрытие\nметалл");
    EXPECT_EQ(TypeCaption(0), "Покрытие\nнеметалл");
    EXPECT_EQ(TimeCaption(1), "Число часов работы\nсвыше 5000 в год");
    EXPECT_EQ(TimeCaption(0), "Число часов работы\nне более 5000 в год");
}

// Туруханск lies in Красноярский край (Восточная Сибирь), Москва in
// Московская область (Европейские районы).
TEST(CalcScreenTest, ChoosingASiteProposesItsSubjectsRegion) {
    CalcState state;
    state.CurCalcType = 1;
    state.Region = 5;
    // site is a pointer and front() needs a non-empty result, so the station has to be in the
    // table under exactly this name.
    state.Site.site = StationsNamed("Туруханск").front();
    ProposeSiteRegion(state);
    EXPECT_EQ(state.Region, 3);
    // The region named is the argument, not state.Region, which stays 3 here while 5 is asked
    // about next. The note in brackets needs the argument to be the region of the site.
    EXPECT_EQ(ReportRegionText(state, 3), "Восточная Сибирь (по субъекту РФ)");
    // The designer's own choice is named as it is.
    EXPECT_EQ(ReportRegionText(state, 5), "Районы Крайнего Севера");
    // Condensation reads no region: its report names none as the site's.
    state.CurCalcType = 2;
    EXPECT_EQ(ReportRegionText(state, 3), "Восточная Сибирь");
    state.Site.site = StationsNamed("Москва").front();
    ProposeSiteRegion(state);
    // The type is still 2, so a site proposes its region even where the report does not credit it.
    // The 0 is a region of its own, the European one, and does not mean that none was found.
    EXPECT_EQ(state.Region, 0);
    // No site leaves the region as it was.
    state.Site.site = nullptr;
    state.Region = 4;
    ProposeSiteRegion(state);
    EXPECT_EQ(state.Region, 4);
    EXPECT_EQ(ReportRegionText(state, 4), "Дальний Восток");
}

}  // namespace
}  // namespace rezadiv
