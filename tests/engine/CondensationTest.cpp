/*
 * Checks the insulation thickness that keeps a cold pipe's surface from sweating, together with
 * the dew point and the pressure tables it rests on. CalcCondensation runs through RunMethod on
 * four inputs, and the examples compare its dew point with a direct call of DewPointOf. Failing
 * inputs fall into two groups: refusals before the method starts, and stops once it has set
 * SurfaceAlpha. Separate tests cover the ends of the input ranges and the bracket solution used
 * when the ordinary passes do not converge.
 */
#include "engine/Condensation.h"

#include <gtest/gtest.h>

#include "engine/TableInterpolation.h"
#include "engine/VapourPressureTables.h"
#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RunMethod;

// The two sets differ in the second flag, the metal cover, which selects a surface coefficient of
// 5 with metal and 7 without.
constexpr OptionChoices Metal{true, true, false};
constexpr OptionChoices NonMetal{true, false, false};

struct CondensationCase {
    const char* name;
    double airTemp;
    double humidity;
    double coolantTemp;
    double diameter;
    OptionChoices options;
    double dewPoint;
    double alpha;
    double thicknessMm;
};

class CondensationExampleTest : public ::testing::TestWithParam<CondensationCase> {};

TEST_P(CondensationExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    const auto run = RunMethod(CalcCondensation,
                               {{AirTemp, c.airTemp},
                                {Humidity, c.humidity},
                                {CoolantTemp, c.coolantTemp},
                                {PipeDiameter, c.diameter}},
                               c.options);
    const CalcRecord& record = run.record;
    double dewPoint = 0.0;
    MethodStop miss;
    // DewPointOf answers through its third argument and returns false on failure, so the value is
    // not used unless the call succeeded.
    ASSERT_TRUE(DewPointOf(c.airTemp, c.humidity, dewPoint, miss));
    EXPECT_NEAR(dewPoint, c.dewPoint, 5e-5);
    EXPECT_FALSE(run.result.stop);
    EXPECT_TRUE(run.result.warnings.empty());
    // An exact match: the method has to report the very dew point that DewPointOf gives, without
    // rounding.
    EXPECT_EQ(run.result.values.dewPoint, dewPoint);
    EXPECT_EQ(run.result.values.lambda, 0.04);
    EXPECT_EQ(record[SurfaceAlpha], c.alpha);
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    EXPECT_EQ(run.result.thickness, record[Thickness]);
}

// The thicknesses fit De/2 · ln(De/D) = λ/α · (dew point − coolant) / (air − dew point). For
// MetalCover the right side is 0.04/5 · 7.0056/7.9944 = 0.00701, and so is the left with De =
// 0.12124. A coolant above the dew point makes the right side negative and with it the thickness,
// which is returned as it is, with no stop or warning.
INSTANTIATE_TEST_SUITE_P(
    Examples, CondensationExampleTest,
    ::testing::Values(
        CondensationCase{"MetalCover", 20.0, 60.0, 5.0, 0.108, Metal, 12.0056, 5.0, 6.62},
        CondensationCase{"NonMetalCover", 20.0, 60.0, 5.0, 0.108, NonMetal, 12.0056, 7.0, 4.80},
        CondensationCase{"ColdBrine", 25.0, 80.0, -10.0, 0.057, NonMetal, 21.3034, 7.0, 33.61},
        CondensationCase{"CoolantAboveDewPointIsNegative", 20.0, 60.0, 15.0, 0.108, NonMetal,
                         12.0056, 7.0, -2.18},
        CondensationCase{"EqualTemperaturesGoOn", 20.0, 60.0, 20.0, 0.108, NonMetal, 12.0056, 7.0,
                         -6.06},
        CondensationCase{"WarmestAirAccepted", 50.0, 95.0, 10.0, 0.108, NonMetal, 48.9686, 7.0,
                         125.626}),
    [](const auto& info) { return info.param.name; });

TEST(VapourPressureTest, TablesHoldTheNinetyTwoPoints) {
    MethodStop miss;
    // Column 0 holds no point, so 93 columns make 92 points: one for each degree from −40 to 51.
    EXPECT_EQ(SatPressureTable.cols, 93);
    // At a key the neighbouring column takes part with a nil weight, which
    // can leave a difference in the last bits.
    EXPECT_NEAR(InterpolateTable(SatPressureTable, 1.0, -40.0, miss), 0.093, 1e-12);
    EXPECT_NEAR(InterpolateTable(SatPressureTable, 1.0, -31.0, miss), 0.252, 1e-12);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 0.0, miss), 4.58);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 20.0, miss), 17.54);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 51.0, miss), 97.01);
    EXPECT_DOUBLE_EQ(InterpolateTable(DewPointTable, 1.0, 4.58, miss), 0.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(DewPointTable, 1.0, 97.01, miss), 51.0);
    // No key missed the tables: the miss is as it was made.
    EXPECT_EQ(miss, MethodStop{});
    // Row 0 holds the keys, here pressures. They have to rise strictly, as two equal keys would
    // leave interpolation a gap of no width. Starting at 2 keeps column 0 out of the comparison.
    for (int j = 2; j < DewPointTable.cols; ++j) {
        EXPECT_LT(DewPointTable.At(0, j - 1), DewPointTable.At(0, j)) << j;
    }
}

struct CondensationRefusal {
    const char* name;
    double airTemp;
    double humidity;
    double coolantTemp;
    double diameter;
    StopReason reason;
    bool alphaSet;  // the method had started: a stop, not a refusal
};

class CondensationRefusalTest : public ::testing::TestWithParam<CondensationRefusal> {};

TEST_P(CondensationRefusalTest, GivesTheReasonAndZero) {
    const auto& c = GetParam();
    const auto run = RunMethod(CalcCondensation,
                               {{AirTemp, c.airTemp},
                                {Humidity, c.humidity},
                                {CoolantTemp, c.coolantTemp},
                                {PipeDiameter, c.diameter},
                                {Thickness, 0.05}},
                               Metal);
    const CalcRecord& record = run.record;
    EXPECT_EQ(run.Reason(), c.reason);
    EXPECT_EQ(run.Refused(), !c.alphaSet);
    EXPECT_FALSE(run.result.thickness);
    EXPECT_EQ(record[Thickness], 0.0);
    // With the Metal options a started method has stored 5.0; after a refusal the field still has
    // its initial zero.
    EXPECT_EQ(record[SurfaceAlpha], c.alphaSet ? 5.0 : 0.0);
}

constexpr StopReason AirRange = StopReason::AirTempRange;
constexpr StopReason HumidityRange = StopReason::HumidityRange;
constexpr StopReason BelowTable = StopReason::DewPointBelowTable;

// Coolant temperatures in the cold cases are set to −50 so that the air stays warmer and
// NoCondensation does not answer first. Air at −40.0 is within the range, but at 95 % humidity its
// pressure is 0.95 · 0.093 = 0.088, less than the saturation table gives at −40, and the dew point
// cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CondensationRefusalTest,
    ::testing::Values(
        CondensationRefusal{"AirColderThanCoolant", 5.0, 60.0, 6.0, 0.108,
                            StopReason::NoCondensation, false},
        CondensationRefusal{"AirTooCold", -40.1, 60.0, -50.0, 0.108, AirRange, false},
        CondensationRefusal{"AirTooWarm", 50.1, 60.0, 5.0, 0.108, AirRange, false},
        CondensationRefusal{"TooDry", 20.0, 9.9, 5.0, 0.108, HumidityRange, false},
        CondensationRefusal{"TooHumid", 20.0, 95.1, 5.0, 0.108, HumidityRange, false},
        CondensationRefusal{"ZeroDiameter", 20.0, 60.0, 5.0, 0.0,
                            StopReason::DiameterNotPositive, false},
        CondensationRefusal{"ColdDryAirBelowDewTable", -30.0, 10.0, -50.0, 0.108, BelowTable, true},
        CondensationRefusal{"ColdestAirAnyHumidity", -40.0, 95.0, -50.0, 0.108, BelowTable, true}),
    [](const auto& info) { return info.param.name; });

// Humid air over a cold small pipe: b / D is far below −1, so the damped
// passes swing without converging and the balance is solved in its bracket.
// The thickness is a reviewer's hand calculation of the same balance.
TEST(CondensationTest, UnconvergedPassesGiveTheBalancesRoot) {
    MethodTrace trace;
    const auto run =
        RunMethod(CalcCondensation,
                  {{AirTemp, 20.0}, {Humidity, 95.0}, {CoolantTemp, -60.0}, {PipeDiameter, 0.015}},
                  NonMetal, 0, {}, &trace);
    EXPECT_FALSE(run.result.stop);
    // The outer diameter is then 0.015 + 2 · 0.1664 = 0.3478 m, over 23 times that of the pipe.
    EXPECT_NEAR(run.record[Thickness] * 1000.0, 166.4, 0.05);
    int halvings = 0;
    for (const TraceEntry& entry : trace.entries) {
        // The condition adds 1 for a bracket entry and 0 for others. One entry is expected for the
        // whole bracket solution, not one for each halving.
        halvings += entry.isIteration && entry.iteration.id == IterationId::OuterDiameterBracket;
    }
    EXPECT_EQ(halvings, 1);
}

// The values 0.1 beyond these ends are refused in the cases above, so the two tests together fix
// the limits as inclusive.
TEST(CondensationTest, RangeEndsAreAccepted) {
    for (double humidity : {10.0, 95.0}) {
        auto run = RunMethod(
            CalcCondensation,
            {{AirTemp, 20.0}, {Humidity, humidity}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}},
            Metal);
        EXPECT_FALSE(run.result.stop) << humidity;
    }
    auto warmest = RunMethod(
        CalcCondensation,
        {{AirTemp, 50.0}, {Humidity, 60.0}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}}, Metal);
    EXPECT_FALSE(warmest.result.stop);
}

}  // namespace
}  // namespace rezadiv
