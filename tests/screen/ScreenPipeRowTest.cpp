#include "screen/ScreenPipeRow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcRecorder.h"
#include "document/ProjectJson.h"
#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv {
namespace {

struct ScreenCase {
    const char* name;
    int type;
    std::vector<std::pair<int, std::string>> texts;  // what the user typed
    int statFlag, typeFlag, timeFlag, region;
    PipeInputs::Map values;  // what the row holds
    std::optional<bool> indoors, metalCover, over5000Hours;
    std::optional<int> rowRegion;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenPipeRowTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The screen as the user left it.
    void SetUp() override {
        const auto& c = GetParam();
        state.CurCalcType = c.type;
        state.StatFlag[c.type] = c.statFlag;
        state.TypeFlag[c.type] = c.typeFlag;
        state.TimeFlag[c.type] = c.timeFlag;
        state.Region = c.region;
        for (const auto& [field, text] : c.texts) {
            boxes.SetText(field, text);
        }
    }

    CalcState state;
    TextInputBoxes boxes;
};

TEST_P(ScreenPipeRowTest, HoldsWhatTheTypeReadsFromTheScreen) {
    const auto& c = GetParam();
    const PipeRow row = ScreenPipeRow(state, boxes).value();
    EXPECT_EQ(row.calculation, CalculationOfType(c.type));
    EXPECT_EQ(row.inputs.values, c.values);
    EXPECT_EQ(row.inputs.indoors, c.indoors);
    EXPECT_EQ(row.inputs.metalCover, c.metalCover);
    EXPECT_EQ(row.inputs.over5000Hours, c.over5000Hours);
    EXPECT_EQ(row.inputs.region, c.rowRegion);
    EXPECT_TRUE(row.mark.empty() && row.description.empty());
    EXPECT_EQ(row.lengthM, 0.0);
    EXPECT_EQ(CheckPipeRow(row), std::nullopt);
}

// Supports chosen on the screen go with the row instead of a K, so that the
// list computes the pipe as the screen did.
TEST(ScreenPipeRow, TheSupportsChosenGoWithTheRow) {
    CalcState state;
    state.CurCalcType = 1;
    state.SupportsFlag[1] = 2;  // steel pipe on hangers
    TextInputBoxes boxes;
    const PipeRow row = ScreenPipeRow(state, boxes).value();
    EXPECT_EQ(row.inputs.supports, Supports::Hangers);
    EXPECT_EQ(row.inputs.Given(InputId::LossK), std::nullopt);
    CalcRecorder frontend;
    const CalcOutcome outcome = RunCalculateCommand(state, boxes, frontend);
    EXPECT_EQ(outcome.options.lossFactor, 1.05);
    EXPECT_EQ(ComputeRow(row).thicknessM, outcome.thickness);
}

// The air the site filled in is the site's, not a value given: the row goes
// without it and takes the air of whatever site the list has. An air typed
// over the figure is given and goes with the row.
TEST(ScreenPipeRow, AnAirTheSiteFilledInStaysOutAndAnAirTypedOverItGoesIn) {
    struct AirCase {
        const char* name;
        const char* typed;  // typed over the figure, or nothing
        std::optional<double> air;
    };
    const AirCase cases[] = {
        {"the site's figure", nullptr, std::nullopt},
        {"typed over the figure", "-30", -30.0},
        {"the figure typed again", "-23", std::nullopt},
    };
    for (const AirCase& c : cases) {
        CalcState state;
        state.CurCalcType = 4;
        state.Site.site = FindStation(282);  // Москва, five-day -23 °C
        TextInputBoxes boxes;
        boxes.SetText(AirTemp, *FollowSite(state.Site, 4, state.CurrentOptions(), "20"));
        if (c.typed != nullptr) {
            boxes.SetText(AirTemp, c.typed);
            NoteAirTyped(state.Site, 4, state.CurrentOptions(), c.typed);
        }
        const PipeRow row = ScreenPipeRow(state, boxes).value();
        EXPECT_EQ(row.inputs.Given(InputId::Air), c.air) << c.name;
        EXPECT_EQ(row.inputs.values.count(InputId::Diameter), 1u) << c.name;
    }
}

// A row without the site's air follows the site of the list: at Москва it
// comes to what the screen computes there, at Туруханск (five-day -47 °C) to
// what a row given -47 comes to.
TEST(ScreenPipeRow, ARowWithTheSitesAirFollowsTheListsSite) {
    CalcState state;
    state.CurCalcType = 4;
    state.Site.site = FindStation(282);
    TextInputBoxes boxes;
    boxes.SetText(AirTemp, *FollowSite(state.Site, 4, state.CurrentOptions(), "20"));
    const PipeRow row = ScreenPipeRow(state, boxes).value();
    CalcRecorder frontend;
    const CalcOutcome outcome = RunCalculateCommand(state, boxes, frontend);
    EXPECT_EQ(state.CalcRecords[4][AirTemp], -23.0);
    EXPECT_EQ(ComputeRow(row, FindStation(282)).thicknessM, outcome.thickness);
    const ClimateStation* turukhansk = StationsNamed("Туруханск").front();
    ASSERT_EQ(turukhansk->fiveDayTemp092, -47.0);
    PipeRow given = row;
    given.inputs.values[InputId::Air] = -47.0;
    const double atTurukhansk = ComputeRow(row, turukhansk).thicknessM;
    EXPECT_EQ(atTurukhansk, ComputeRow(given).thicknessM);
    EXPECT_GT(atTurukhansk, outcome.thickness);
}

TEST(ScreenPipeRow, NoRowWhileNoTypeIsChosen) {
    const CalcState start;
    const TextInputBoxes boxes;
    EXPECT_EQ(ScreenPipeRow(start, boxes), std::nullopt);
}

// The row computes what the calculate button computes on the same screen.
TEST_P(ScreenPipeRowTest, ComputesAsTheCalculateButton) {
    const PipeRow row = ScreenPipeRow(state, boxes).value();
    CalcRecorder frontend;
    const CalcOutcome outcome = RunCalculateCommand(state, boxes, frontend);
    const PipeResult result = ComputeRow(row);
    EXPECT_EQ(result.thicknessM, outcome.thickness);
    EXPECT_EQ(result.stopped, outcome.stopped);
}

// A row of type 1 from the window carries the screen's K = 1, which only the
// second version of the file holds; the season goes in only when the pipe
// works only in the heating period.
TEST(ScreenPipeRowSeason, GoesInOnlyWhenThePipeWorksInTheHeatingPeriod) {
    CalcState state;
    state.CurCalcType = 1;
    const TextInputBoxes boxes;
    const PipeRow yearRound = ScreenPipeRow(state, boxes).value();
    EXPECT_EQ(yearRound.inputs.heatingSeason, std::nullopt);
    EXPECT_NE(ProjectJsonText({}, {yearRound}).find("\"version\": 2,"), std::string::npos);
    EXPECT_NE(ProjectJsonText({}, {yearRound}).find("\"loss_k\": 1\n"), std::string::npos);
    EXPECT_EQ(ProjectJsonText({}, {yearRound}).find("\"season\""), std::string::npos);
    state.SeasonFlag[1] = 1;
    const PipeRow heating = ScreenPipeRow(state, boxes).value();
    EXPECT_EQ(heating.inputs.heatingSeason, true);
    EXPECT_NE(ProjectJsonText({}, {heating}).find("\"season\": \"heating-season\""),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ScreenPipeRowTest,
    ::testing::Values(
        ScreenCase{"NormFluxOutdoorsMetalUral",
                   1,
                   {{AirTemp, "-5,5"}, {CoolantTemp, "150"}},
                   0,
                   1,
                   1,
                   1,
                   // Without the supports the screen's K = 1 goes with the row.
                   {{InputId::Air, -5.5},
                    {InputId::Diameter, 108},
                    {InputId::Coolant, 150},
                    {InputId::LossK, 1}},
                   false,
                   true,
                   true,
                   1},
        ScreenCase{"CondensationAlwaysIndoors",
                   2,
                   {{CoolantTemp, "5"}, {Humidity, "60 (%)"}},
                   1,
                   0,
                   0,
                   4,
                   {{InputId::Air, 20},
                    {InputId::Diameter, 108},
                    {InputId::Coolant, 5},
                    {InputId::Humidity, 60}},
                   true,
                   false,
                   std::nullopt,
                   std::nullopt},
        ScreenCase{"SurfaceTempIndoors",
                   3,
                   {{CoolantTemp, "150"}, {GivenSurfaceTemp, "45"}, {PipeDiameter, "57"}},
                   1,
                   0,
                   0,
                   0,
                   {{InputId::Air, 20},
                    {InputId::Diameter, 57},
                    {InputId::Coolant, 150},
                    {InputId::Surface, 45}},
                   true,
                   false,
                   std::nullopt,
                   std::nullopt},
        ScreenCase{"FreezingNoteAfterTheNumberIsIgnored",
                   4,
                   {{AirTemp, "-20"}, {WaterTemp, "12 (тепло)"}},
                   0,
                   0,
                   0,
                   0,
                   {{InputId::Air, -20},
                    {InputId::Diameter, 108},
                    {InputId::Wall, 5},
                    {InputId::Water, 12},
                    {InputId::NoFlowHours, 20}},
                   std::nullopt,
                   std::nullopt,
                   std::nullopt,
                   std::nullopt},
        ScreenCase{"ChannelFarNorth",
                   5,
                   {{ChannelHeight, "0,6"}, {ChannelWidth, "0,7"}, {PairDiameter, "219"}},
                   0,
                   0,
                   1,
                   5,
                   {{InputId::Ground, 5},
                    {InputId::GroundConductivity, 1.8},
                    {InputId::Depth, 2},
                    {InputId::Height, 0.6},
                    {InputId::Width, 0.7},
                    {InputId::Diameter, 219},
                    {InputId::Supply, 65},
                    {InputId::Return, 50},
                    {InputId::LossK, 1}},
                   std::nullopt,
                   std::nullopt,
                   true,
                   5}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
