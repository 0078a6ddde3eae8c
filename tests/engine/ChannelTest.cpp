/*
 * Checks the thickness calculation for two pipes laid in an underground channel, at two levels.
 * CalcChannel runs through RunMethod on inputs taken from a ChannelSetup, which shows the stored
 * values, warnings and stops; SolveChannel is called directly for the figures inside the solution.
 * The start-screen inputs serve both, so one level can be held against the other. Stop cases begin
 * from EarlierRun(), whose marked values reveal what a stopped run rewrites. Lengths are in
 * metres, except the expected thicknesses of the example table, which are in millimetres.
 */
#include "engine/Channel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::FieldValue;
using testing::RunMethod;

constexpr MethodWarning TooNarrow = MethodWarning::ChannelTooNarrow;
constexpr MethodWarning TooLow = MethodWarning::ChannelTooLow;

// The inputs of the start screen, with a change or two.
struct ChannelSetup {
    // The tests fill this struct by position, so the order of the members is part of each case:
    // {0.5, 5.0} is a conductivity of 0.5 at a depth of 5.0 with the rest as on the start screen.
    // A member put in between would shift the later figures without a compile error.
    double groundConductivity = 1.8;
    double depth = 2.0;
    double height = 0.555;
    double width = 0.555;
    double diameter = 0.108;
    double supplyTemp = 65.0;

    // Ground and return temperatures are fixed at 5 and 50 here; a test that needs another one
    // appends its own entry to the list.
    std::vector<FieldValue> Fields() const {
        return {{GroundTemp, 5.0},        {GroundConductivity, groundConductivity},
                {ChannelDepth, depth},    {ChannelHeight, height},
                {ChannelWidth, width},    {PairDiameter, diameter},
                {SupplyTemp, supplyTemp}, {ReturnTemp, 50.0}};
    }
};

// Results of an earlier run, to see what a stopped run leaves alone.
CalcRecord EarlierRun() {
    // The braces set the rest of the record to zero. 1, 2 and 3 are marks, easy to tell from
    // computed figures, and 0.05 shows whether a stop clears the old thickness.
    CalcRecord record{};
    record[SupplyLoss] = 1.0;
    record[ReturnLoss] = 2.0;
    record[PairThickness] = 3.0;
    record[Thickness] = 0.05;
    return record;
}

struct ChannelCase {
    const char* name;
    ChannelSetup setup;
    bool over5000;
    int region;
    int iterations;
    double thicknessMm;
    MethodWarnings warnings;
};

class ChannelExampleTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    // The third option stands for more than 5000 operating hours; the first two stay off.
    const auto run = RunMethod(CalcChannel, c.setup.Fields(), {false, false, c.over5000}, c.region);
    const CalcRecord& record = run.record;
    EXPECT_EQ(run.result.warnings, c.warnings);
    EXPECT_FALSE(run.result.stop);
    EXPECT_EQ(run.result.thickness, record[Thickness]);
    // The record holds metres: 0.029739 becomes 29.739 mm, matched to within 0.005 mm.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    EXPECT_EQ(record[PairThickness], record[Thickness]);
    EXPECT_EQ(record[ChannelAlpha], 11.0);
    EXPECT_EQ(record[PipeDiameter], c.setup.diameter);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChannelExampleTest,
    ::testing::Values(
        ChannelCase{"StartScreen", {}, false, 0, 11, 29.739, {TooNarrow}},
        ChannelCase{"Over5000Hours", {}, true, 0, 11, 38.065, {TooNarrow}},
        ChannelCase{"FarNorth", {}, false, 5, 11, 34.572, {TooNarrow}},
        ChannelCase{"RoomyChannel", {1.8, 2.0, 0.6, 0.7}, false, 0, 11, 30.671, {}},
        ChannelCase{
            "LowWideChannel", {1.8, 2.0, 0.3, 1.0, 0.108, 90.0}, true, 2, 10, 47.543, {TooLow}}),
    [](const auto& info) { return info.param.name; });

TEST(ChannelTest, StartScreenIterationMatchesTheWorkedExample) {
    const ChannelInputs in{5.0, 1.8, 2.0, 0.555, 0.555, 0.108, 65.0, 50.0};
    // 39.0 is the norm in W/m for both pipes together. The channel resistance below agrees with 1
    // / (π · 0.555 · 11) = 0.0521, where 11 is the coefficient the method stores as ChannelAlpha.
    const ChannelSolution s = SolveChannel(in, 39.0);
    EXPECT_TRUE(s.valid);
    EXPECT_NEAR(s.channelResistance, 0.0521, 5e-5);
    EXPECT_NEAR(s.groundResistance, 0.2271, 5e-5);
    EXPECT_NEAR(s.channelAirTemp, 17.52, 5e-3);
    EXPECT_EQ(s.iterations, 11);
    // (0.1675 − 0.108) / 2 is about 0.0297 m, the thickness of the StartScreen case above.
    EXPECT_NEAR(s.outerDiameter, 0.1675, 5e-5);
    EXPECT_NEAR(s.supplyLoss, 23.31, 5e-3);
    EXPECT_NEAR(s.returnLoss, 15.69, 5e-3);
    // In these figures the ratio equals the norm over the supply loss, 39 / 23.31 = 1.673. It is
    // not supply over return, which would be 1.486.
    EXPECT_NEAR(s.lossRatio, 1.673, 5e-4);
    // Together the two pipes lose the norm.
    EXPECT_NEAR(s.supplyLoss + s.returnLoss, 39.0, 0.01);
}

// The comparison is exact, so the method has to arrive at the 39 W/m norm by itself and store the
// solver's losses unrounded.
TEST(ChannelTest, StoresTheLossesOfBothPipes) {
    const CalcRecord record = RunMethod(CalcChannel, ChannelSetup{}.Fields()).record;
    const ChannelSolution s = SolveChannel({5.0, 1.8, 2.0, 0.555, 0.555, 0.108, 65.0, 50.0}, 39.0);
    EXPECT_EQ(record[SupplyLoss], s.supplyLoss);
    EXPECT_EQ(record[ReturnLoss], s.returnLoss);
}

// K·(q1 + q2) = q: with K = 1,2 the two pipes together lose 39 / 1,2 = 32,5 W/m.
TEST(ChannelTest, TheSupportsKLowersTheLossThePipesMayHave) {
    OptionChoices options;
    options.lossFactor = 1.2;
    const auto start = RunMethod(CalcChannel, ChannelSetup{}.Fields());
    const auto withK = RunMethod(CalcChannel, ChannelSetup{}.Fields(), options);
    ASSERT_FALSE(withK.result.stop);
    EXPECT_NEAR(withK.record[SupplyLoss] + withK.record[ReturnLoss], 32.5, 0.01);
    // Less permitted loss takes more insulation, here over 5 mm more on each pipe.
    EXPECT_GT(withK.record[PairThickness], start.record[PairThickness] + 0.005);
}

struct ChannelStop {
    const char* name;
    ChannelSetup setup;
    StopReason reason;
    bool iterationRan;  // values 25, 29 and 30 are rewritten only then
};

class ChannelStopTest : public ::testing::TestWithParam<ChannelStop> {};

TEST_P(ChannelStopTest, StopsAfterTheStartWithItsReasonAndZero) {
    const auto& c = GetParam();
    const auto run = RunMethod(CalcChannel, c.setup.Fields(), {}, 0, EarlierRun());
    const CalcRecord& record = run.record;
    EXPECT_EQ(run.Reason(), c.reason);
    // The channel's checks all come after the start: the message before the empty line.
    EXPECT_FALSE(run.Refused());
    EXPECT_FALSE(run.result.thickness);
    EXPECT_TRUE(run.result.warnings.empty());
    // The earlier 0.05 has to be overwritten, so that a stopped run cannot pass off an old
    // thickness as its own. ChannelAlpha is already set, which shows that the method had begun.
    EXPECT_EQ(record[Thickness], 0.0);
    EXPECT_EQ(record[ChannelAlpha], 11.0);
    // Without an iteration the marks of EarlierRun() must survive. NegativeThicknessIsAnInputError
    // covers a stop that comes after PairThickness was rewritten.
    if (!c.iterationRan) {
        EXPECT_EQ(record[SupplyLoss], 1.0);
        EXPECT_EQ(record[ReturnLoss], 2.0);
        EXPECT_EQ(record[PairThickness], 3.0);
    }
}

constexpr StopReason AboveGround = StopReason::ChannelAboveGround;
constexpr StopReason SizesNotPositive = StopReason::ChannelSizesNotPositive;
constexpr StopReason NoSolution = StopReason::ChannelNoSolution;

// Depth has to exceed half the height: 0.2775 is exactly 0.555 / 2 and still stops.
// NegativeHeightAndDepth passes that comparison, as −1.0 is above −1.5, so the check of the sizes
// has to catch it. A conductivity of 1e-300 counts as positive and gets as far as the solver,
// which then finds no solution.
INSTANTIATE_TEST_SUITE_P(
    Stops, ChannelStopTest,
    ::testing::Values(
        ChannelStop{"DepthExactlyHalfHeight", {1.8, 0.2775}, AboveGround, false},
        ChannelStop{"ZeroDepth", {1.8, 0.0}, AboveGround, false},
        ChannelStop{"ZeroHeight", {1.8, 2.0, 0.0}, SizesNotPositive, false},
        ChannelStop{"NegativeHeightAndDepth", {1.8, -1.0, -3.0}, SizesNotPositive, false},
        ChannelStop{"ZeroWidth", {1.8, 2.0, 0.555, 0.0}, SizesNotPositive, false},
        ChannelStop{"NegativeWidth", {1.8, 2.0, 0.555, -0.5}, SizesNotPositive, false},
        ChannelStop{"ZeroGroundConductivity", {0.0}, SizesNotPositive, false},
        ChannelStop{"PipeBelowTheTables",
                    {1.8, 2.0, 0.555, 0.555, 0.015},
                    StopReason::DiameterOutsideTable,
                    false},
        ChannelStop{"PipeAboveTheTables",
                    {1.8, 2.0, 0.555, 0.555, 0.377},
                    StopReason::DiameterOutsideTable,
                    false},
        ChannelStop{"PipeWithoutABore",
                    {1.8, 2.0, 0.555, 0.555, 0.1},
                    StopReason::NoNominalBore,
                    false},
        ChannelStop{"ZeroDiameter",
                    {1.8, 2.0, 0.555, 0.555, 0.0},
                    StopReason::DiameterNotPositive,
                    false},
        ChannelStop{"SupplyBelowTheTables",
                    {1.8, 2.0, 0.555, 0.555, 0.108, 60.0},
                    StopReason::CoolantOutsideTable,
                    false},
        ChannelStop{"AirWarmerThanReturn",
                    {0.5, 5.0},
                    StopReason::ChannelAirAboveReturn,
                    false},
        ChannelStop{"AirWarmerThanAnyChannel", {1e-300, 5.0}, NoSolution, false}),
    [](const auto& info) { return info.param.name; });

// The figures a stop states: the keys of the table that the pipe or the
// coolant lies outside of, and the channel air that warms the return pipe.
TEST(ChannelTest, StopsCarryTheFiguresTheirMessagesState) {
    const auto bore = RunMethod(CalcChannel, ChannelSetup{1.8, 2.0, 0.555, 0.555, 0.015}.Fields());
    EXPECT_EQ(bore.result.stop->figures, (std::array<double, 2>{0.025, 0.3}));
    const auto coolant =
        RunMethod(CalcChannel, ChannelSetup{1.8, 2.0, 0.555, 0.555, 0.108, 60.0}.Fields());
    EXPECT_EQ(coolant.result.stop->figures, (std::array<double, 2>{65.0, 110.0}));
    const auto air = RunMethod(CalcChannel, ChannelSetup{0.5, 5.0}.Fields());
    // Asserted first, because the next line reads the figure through the stop. The 57.3 is the
    // channel air, warmer than the return pipe at 50.
    ASSERT_EQ(air.Reason(), StopReason::ChannelAirAboveReturn);
    EXPECT_NEAR(air.result.stop->figures[0], 57.3, 0.05);
}

TEST(ChannelTest, ReturnGainingHeatIsToldApartFromOtherStops) {
    // Deep in poorly conducting soil the channel air is warmer than the return
    // coolant; the return loss turns negative and drives the loss ratio below zero.
    const ChannelSolution deep =
        SolveChannel({5.0, 0.5, 5.0, 0.555, 0.555, 0.108, 65.0, 50.0}, 39.0);
    EXPECT_FALSE(deep.valid);
    EXPECT_TRUE(deep.returnGainsHeat);
    EXPECT_GT(deep.channelAirTemp, 50.0);
    // A solver that finds no diameter is another stop, whatever the air.
    const ChannelSolution noPipe =
        SolveChannel({5.0, 1.8, 2.0, 0.555, 0.555, 0.0, 65.0, 50.0}, 39.0);
    // Calling the solver directly goes round the method's own check of the diameter, which would
    // have stopped a zero with DiameterNotPositive.
    EXPECT_FALSE(noPipe.valid);
    EXPECT_FALSE(noPipe.returnGainsHeat);
}

TEST(ChannelTest, NegativeThicknessIsAnInputError) {
    auto fields = ChannelSetup{1.8, 2.0, 0.555, 0.555, 0.219}.Fields();
    // GroundTemp now stands in the list twice, 5.0 from Fields() and then 35.0; the case rests on
    // the later entry taking effect.
    fields.push_back({GroundTemp, 35.0});
    const auto run = RunMethod(CalcChannel, fields);
    const CalcRecord& record = run.record;
    EXPECT_EQ(run.Reason(), StopReason::ChannelMismatch);
    EXPECT_FALSE(run.Refused());
    EXPECT_FALSE(run.result.thickness);
    EXPECT_EQ(record[Thickness], 0.0);
    // The negative result stays visible in PairThickness, while Thickness is set to zero.
    EXPECT_LT(record[PairThickness], 0.0);
}

TEST(ChannelTest, WarningsStandBesideTheThickness) {
    // A channel 0.3 high and 0.5 wide breaks both limits at once, and neither warning hides the
    // other or holds back the thickness.
    const auto run = RunMethod(CalcChannel, ChannelSetup{1.8, 2.0, 0.3, 0.5}.Fields());
    EXPECT_EQ(run.result.warnings, (MethodWarnings{TooNarrow, TooLow}));
    EXPECT_FALSE(run.result.stop);
    EXPECT_GT(run.record[Thickness], 0.0);
    EXPECT_EQ(run.result.thickness, run.record[Thickness]);
}

}  // namespace
}  // namespace rezadiv
