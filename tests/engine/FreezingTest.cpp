/*
 * Checks the thickness that keeps standing water from freezing, from the terms of the heat balance
 * up to the stored result. RunFreezing puts five inputs into a record and runs the method; three
 * case tables then cover its ends. A worked example gives a positive thickness, a refusal gives a
 * stop and a stored zero, and a pipe that holds out bare gives a negative thickness without a
 * stop.
 */
#include "engine/Freezing.h"

#include <gtest/gtest.h>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RefusedFor;
using testing::RunMethod;
using testing::StoppedFor;

// The record starts with a thickness of 0.05, so a zero found after a refusal was written by the
// method and is not just left from the start. The wall is in millimetres, the diameter in metres.
testing::MethodRun RunFreezing(double airTemp, double diameter, double wallMm, double waterTemp,
                               double hours) {
    return RunMethod(CalcFreezing, {{AirTemp, airTemp},
                                    {PipeDiameter, diameter},
                                    {WallThickness, wallMm},
                                    {WaterTemp, waterTemp},
                                    {NoFlowHours, hours},
                                    {Thickness, 0.05}});
}

// Inner diameter: 0.108 − 2 · 0.005 = 0.098 m. Water area: π/4 · 0.098² = 0.007543 m². Steel area:
// π/4 · (0.108² − 0.098²) = 0.001618 m². Checking the terms one by one shows which of them moved
// when a thickness below changes.
TEST(FreezingTest, BalanceTermsOfTheWorkedExample) {
    const FreezingBalance f = FreezingBalanceOf(-20.0, 0.108, 5.0, 20.0, 20.0);
    EXPECT_NEAR(f.innerDiameter, 0.098, 1e-15);
    EXPECT_NEAR(f.waterArea, 7.5430e-3, 5e-8);
    EXPECT_NEAR(f.steelArea, 1.6179e-3, 5e-8);
    EXPECT_NEAR(f.coolingTerm, 6.99165, 5e-6);
    EXPECT_NEAR(f.freezingTerm, 8.74774, 5e-6);
    EXPECT_NEAR(f.resistance, 1.461301, 5e-7);
}

struct FreezingCase {
    const char* name;
    double airTemp;
    double diameter;
    double wallMm;
    double waterTemp;
    double hours;
    double thicknessMm;
};

class FreezingExampleTest : public ::testing::TestWithParam<FreezingCase> {};

// The thickness is half of what the insulation adds to the diameter: 22.576 mm on the 0.108 m pipe
// means an outer diameter of 0.153152 m.
TEST_P(FreezingExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    auto [record, result] = RunFreezing(c.airTemp, c.diameter, c.wallMm, c.waterTemp, c.hours);
    EXPECT_FALSE(result.stop);
    EXPECT_EQ(record[SurfaceAlpha], 29.0);
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    EXPECT_EQ(result.thickness, record[Thickness]);
}

// The small pipe marks how far the method still answers: 0.057 + 2 · 0.17086 = 0.39872 m, about
// seven pipe diameters. Air at −0.1 °C still runs, while 0 °C is refused in the table below.
INSTANTIATE_TEST_SUITE_P(
    Examples, FreezingExampleTest,
    ::testing::Values(FreezingCase{"TwentyHours", -20.0, 0.108, 5.0, 20.0, 20.0, 22.576},
                      FreezingCase{"TwoHours", -20.0, 0.108, 5.0, 20.0, 2.0, 0.628},
                      FreezingCase{"SmallPipeHardFrost", -40.0, 0.057, 3.5, 5.0, 10.0, 170.86},
                      FreezingCase{"JustBelowZeroRuns", -0.1, 0.108, 5.0, 20.0, 2000.0, 19.463}),
    [](const auto& info) { return info.param.name; });

struct FreezingRefusal {
    const char* name;
    double airTemp;
    double diameter;
    double hours;
    MethodStop stop;
    // Shows how far the method got: 29 when the surface coefficient was stored before the stop, 0
    // when the inputs were refused before that.
    double alpha;
};

class FreezingRefusalTest : public ::testing::TestWithParam<FreezingRefusal> {};

TEST_P(FreezingRefusalTest, GivesTheStopAndZero) {
    const auto& c = GetParam();
    auto [record, result] = RunFreezing(c.airTemp, c.diameter, 5.0, 20.0, c.hours);
    EXPECT_EQ(result.stop, c.stop);
    // The optional has to be empty even though the record holds zero, because a thickness of zero
    // is a valid answer and a refusal is not.
    EXPECT_FALSE(result.thickness);
    EXPECT_EQ(record[Thickness], 0.0);
    EXPECT_EQ(record[SurfaceAlpha], c.alpha);
}

const MethodStop Infeasible = StoppedFor(StopReason::Infeasible);

INSTANTIATE_TEST_SUITE_P(Refusals, FreezingRefusalTest,
                         ::testing::Values(FreezingRefusal{"AirAtZero", 0.0, 0.108, 20.0,
                                                           RefusedFor(StopReason::NoFreezing), 0.0},
                                           FreezingRefusal{"MoreThanTenDiameters", -20.0, 0.108,
                                                           200.0, Infeasible, 29.0},
                                           FreezingRefusal{
                                               "ZeroDiameter", -20.0, 0.0, 20.0,
                                               RefusedFor(StopReason::DiameterNotPositive), 0.0}),
                         [](const auto& info) { return info.param.name; });

// Where the bare pipe already holds out the hours, the balance's thickness is
// negative: the method gives it, and every front end reads a thickness of
// zero or less as no insulation needed by this criterion.
struct FreezingNotNeeded {
    const char* name;
    double hours;
    double thicknessMm;
};

class FreezingNotNeededTest : public ::testing::TestWithParam<FreezingNotNeeded> {};

TEST_P(FreezingNotNeededTest, GivesTheNegativeThickness) {
    const auto& c = GetParam();
    auto [record, result] = RunFreezing(-20.0, 0.108, 5.0, 20.0, c.hours);
    EXPECT_FALSE(result.stop);
    // ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(result.thickness);
    EXPECT_LT(*result.thickness, 0.0);
    // The passes stop within 0,00001 m of D, so within 0,01 mm of the root.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 1e-2);
    EXPECT_EQ(result.thickness, record[Thickness]);
}

// Even with no time at all the balance is solved and not refused: −1.398 mm means a diameter of
// 0.108 − 0.002796 = 0.105204 m, a root just inside the pipe wall.
INSTANTIATE_TEST_SUITE_P(NotNeeded, FreezingNotNeededTest,
                         ::testing::Values(FreezingNotNeeded{"BarePipeHoldsOut", 1.0, -0.396},
                                           FreezingNotNeeded{"NoTimeWithoutFlow", 0.0, -1.398}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
