#include "screen/KeptSession.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/CalcRecorder.h"
#include "engine/ClimateStations.h"
#include "screen/CalculateCommand.h"
#include "screen/SiteAirBoxes.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv {
namespace {

// A session of type 3 on the screen, with options of its own and of type 1.
struct Session {
    Session() {
        state.CurCalcType = 3;
        state.StatFlag[3] = 1;
        state.TypeFlag[3] = 1;
        state.TimeFlag[1] = 1;
        state.SeasonFlag[1] = 1;
        state.SupportsFlag[1] = 2;
        state.Region = 2;
        state.Site.site = FindStation(1);
        boxes.SetText(CoolantTemp, "95");
        boxes.SetText(GivenSurfaceTemp, "40,5");
    }
    CalcState state;
    TextInputBoxes boxes;
};

// The boxes of a type as a restored window shows them.
TextInputBoxes Shown(CalcState state, int type) {
    state.CurCalcType = type;
    TextInputBoxes boxes;
    WriteKeptBoxes(state, boxes);
    return boxes;
}

TEST(KeptSessionTest, WritesNumbersWithAPointAndOptionsInTheirWords) {
    Session session;
    const KeptSettings kept = KeepSession(session.state, session.boxes);
    EXPECT_EQ(kept.at("site"), "1");
    EXPECT_EQ(kept.at("region"), "2");
    EXPECT_EQ(kept.at("type3/coolant"), "95");
    EXPECT_EQ(kept.at("type3/surface"), "40.5");
    EXPECT_EQ(kept.at("type3/diameter"), "108");
    EXPECT_EQ(kept.at("type3/location"), "indoors");
    EXPECT_EQ(kept.at("type3/cover"), "metal");
    EXPECT_EQ(kept.at("type1/hours"), "over-5000");
    EXPECT_EQ(kept.at("type1/season"), "heating-season");
    EXPECT_EQ(kept.at("type1/supports"), "hangers");
    // Type 1 was neither calculated nor on the screen: no inputs of its own.
    EXPECT_EQ(kept.count("type1/coolant"), 0u);
    // Type 3 reads no hours; nothing of it is kept.
    EXPECT_EQ(kept.count("type3/hours"), 0u);
}

TEST(KeptSessionTest, RestoresWhatItKept) {
    Session session;
    CalcState restored;
    RestoreSession(restored, KeepSession(session.state, session.boxes));
    EXPECT_EQ(restored.Site.site, FindStation(1));
    EXPECT_EQ(restored.Region, 2);
    EXPECT_EQ(restored.StatFlag[3], 1);
    EXPECT_EQ(restored.TypeFlag[3], 1);
    EXPECT_EQ(restored.TimeFlag[1], 1);
    EXPECT_EQ(restored.SeasonFlag[1], 1);
    EXPECT_EQ(restored.SupportsFlag[1], 2);
    EXPECT_EQ(restored.KeptFlag[3], 1);
    EXPECT_EQ(restored.KeptFlag[1], 0);
    // Nothing is calculated until the designer asks.
    EXPECT_EQ(restored.DoneFlag[3], 0);
    const TextInputBoxes boxes = Shown(restored, 3);
    EXPECT_EQ(boxes.Text(CoolantTemp), "95");
    EXPECT_EQ(boxes.Text(GivenSurfaceTemp), "40,5");
    EXPECT_EQ(boxes.Text(PipeDiameter), "108");
    EXPECT_EQ(boxes.Text(AirTemp), "20");
}

TEST(KeptSessionTest, KeepsACalculatedTypeFromItsRecord) {
    Session session;
    session.state.CurCalcType = 5;
    session.boxes.SetText(GroundConductivity, "2,25");
    CalcRecorder frontend;
    RunCalculateCommand(session.state, session.boxes, frontend);
    // The designer goes on to type 3 with the boxes of type 5 still in them.
    session.state.CurCalcType = 3;
    const KeptSettings kept = KeepSession(session.state, session.boxes);
    EXPECT_EQ(kept.at("type5/ground-conductivity"), "2.25");
    EXPECT_EQ(kept.at("type5/diameter"), "108");
}

TEST(KeptSessionTest, AnAirTypedOverTheSiteStaysTyped) {
    CalcState state;
    TextInputBoxes boxes;
    state.CurCalcType = 4;
    state.Site.site = FindStation(1);
    ASSERT_TRUE(FollowSite(state.Site, 4, state.CurrentOptions(), boxes.Text(AirTemp)));
    boxes.SetText(AirTemp, "-30");
    NoteAirTyped(state.Site, 4, state.CurrentOptions(), "-30");
    CalcState restored;
    RestoreSession(restored, KeepSession(state, boxes));
    restored.CurCalcType = 4;
    EXPECT_EQ(Shown(restored, 4).Text(AirTemp), "-30");
    // Shown again, the site leaves the typed air as it is.
    EXPECT_FALSE(FollowSite(restored.Site, 4, restored.CurrentOptions(), "-30").has_value());
}

// A setting another program wrote, or a damaged file: each is ignored and
// its value stays at the start.
struct ForeignCase {
    const char* name;
    const char* key;
    const char* text;
};

class KeptSessionForeignTest : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(KeptSessionForeignTest, LeavesTheStartValue) {
    Session session;
    KeptSettings kept = KeepSession(session.state, session.boxes);
    kept[GetParam().key] = GetParam().text;
    CalcState restored;
    RestoreSession(restored, kept);
    const CalcState start;
    const std::string key = GetParam().key;
    if (key == "site") {
        EXPECT_EQ(restored.Site.site, nullptr);
    } else if (key == "region") {
        EXPECT_EQ(restored.Region, 0);
    } else if (key == "type3/location") {
        EXPECT_EQ(restored.StatFlag[3], 0);
    } else if (key == "type2/location") {
        EXPECT_EQ(restored.StatFlag[2], 1);
    } else if (key == "type1/supports") {
        EXPECT_EQ(restored.SupportsFlag[1], 0);
    } else {
        // The others of the type are restored; this one starts as the box does.
        EXPECT_EQ(Shown(restored, 3).Text(CoolantTemp), "300");
        EXPECT_EQ(Shown(restored, 3).Text(GivenSurfaceTemp), "40,5");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, KeptSessionForeignTest,
    ::testing::Values(ForeignCase{"NotANumber", "type3/coolant", "abc"},
                      ForeignCase{"Empty", "type3/coolant", ""},
                      ForeignCase{"BelowAbsoluteZero", "type3/coolant", "-300"},
                      ForeignCase{"Exponent", "type3/coolant", "1e308"},
                      ForeignCase{"DecimalComma", "type3/coolant", "95,5"},
                      ForeignCase{"TrailingText", "type3/coolant", "95 C"},
                      ForeignCase{"NoSuchStation", "site", "999999"},
                      ForeignCase{"NegativeStation", "site", "-1"},
                      ForeignCase{"StationWithText", "site", "1x"},
                      ForeignCase{"RegionPastTheList", "region", "6"},
                      ForeignCase{"RegionNotANumber", "region", "two"},
                      ForeignCase{"UnknownLocation", "type3/location", "sideways"},
                      // Condensation is calculated indoors, whatever is kept.
                      ForeignCase{"CondensationOutdoors", "type2/location", "outdoors"},
                      ForeignCase{"UnknownSupports", "type1/supports", "wooden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptSessionTest, InputsTheCalculationRefusesTogetherLeaveTheTypeAtItsStart) {
    // A wall of 10 mm on an 18 mm pipe: each number reads, the pair does not.
    CalcState restored;
    RestoreSession(restored, {{"type4/diameter", "18"}, {"type4/wall", "10"}});
    EXPECT_EQ(restored.KeptFlag[4], 0);
    // The same wall on a 108 mm pipe is kept.
    RestoreSession(restored, {{"type4/diameter", "108"}, {"type4/wall", "10"}});
    EXPECT_EQ(restored.KeptFlag[4], 1);
    EXPECT_EQ(Shown(restored, 4).Text(WallThickness), "10");
}

TEST(KeptSessionTest, UnknownKeysAndNoSettingsLeaveTheStart) {
    CalcState restored;
    RestoreSession(restored, {{"type9/coolant", "5"}, {"colour", "blue"}});
    RestoreSession(restored, {});
    for (int type = 0; type < CalcTypeCount; ++type) {
        EXPECT_EQ(restored.KeptFlag[type], 0);
    }
    EXPECT_EQ(restored.Site.site, nullptr);
}

}  // namespace
}  // namespace rezadiv
