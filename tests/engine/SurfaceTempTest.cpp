/*
 * Runs CalcSurfaceTemp, which finds the insulation thickness that holds the surface at a given
 * temperature, and checks both the record it fills and the result it returns. One suite compares
 * thicknesses with worked examples, one checks the reason for refusal, and one walks the coolant
 * temperature across the end of the conductivity law. A refusal has to show in both places: a stop
 * and no thickness in the result, and zero in the record.
 */
#include "engine/SurfaceTemp.h"

#include <gtest/gtest.h>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RefusedFor;
using testing::RunMethod;

struct SurfaceTempCase {
    const char* name;
    double airTemp;
    double coolantTemp;
    double surfaceTemp;
    double diameter;
    bool metal;
    double alpha;
    double thicknessMm;
};

class SurfaceTempExampleTest : public ::testing::TestWithParam<SurfaceTempCase> {};

TEST_P(SurfaceTempExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    // The second flag chooses the metal cover and the first, as the law-end suite below uses it,
    // an indoor pipe. The examples are therefore outdoor ones.
    auto [record, result] = RunMethod(CalcSurfaceTemp,
                                        {{AirTemp, c.airTemp},
                                         {CoolantTemp, c.coolantTemp},
                                         {GivenSurfaceTemp, c.surfaceTemp},
                                         {PipeDiameter, c.diameter}},
                                        {false, c.metal, false});
    EXPECT_FALSE(result.stop);
    EXPECT_EQ(record[SurfaceAlpha], c.alpha);
    // The record holds metres and the examples millimetres to two decimals, so the tolerance is
    // half of the last digit.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    EXPECT_EQ(result.thickness, record[Thickness]);
}

// With the surface held, D·ln(D/d) grows as alpha falls, D being the diameter over the insulation.
// For the 0.108 m pipe, 14.82 mm gives 0.0334 and 25.39 mm gives 0.0612, a ratio of 11 to 6, so
// the metal cover needs the thicker layer.
INSTANTIATE_TEST_SUITE_P(Examples, SurfaceTempExampleTest,
                         ::testing::Values(SurfaceTempCase{"NonMetalCover", 20.0, 150.0, 45.0,
                                                           0.108, false, 11.0, 14.82},
                                           SurfaceTempCase{"MetalCover", 20.0, 150.0, 45.0, 0.108,
                                                           true, 6.0, 25.39},
                                           SurfaceTempCase{"HotLargePipe", 25.0, 300.0, 40.0, 0.325,
                                                           false, 11.0, 75.23}),
                         [](const auto& info) { return info.param.name; });

struct SurfaceTempRefusal {
    const char* name;
    double airTemp;
    double coolantTemp;
    double surfaceTemp;
    double diameter;
    MethodStop stop;
};

class SurfaceTempRefusalTest : public ::testing::TestWithParam<SurfaceTempRefusal> {};

TEST_P(SurfaceTempRefusalTest, GivesTheStopAndZero) {
    const auto& c = GetParam();
    // Thickness starts at 0.05 so that the zero expected below proves that the method overwrote an
    // earlier result.
    auto [record, result] = RunMethod(CalcSurfaceTemp, {{AirTemp, c.airTemp},
                                                          {CoolantTemp, c.coolantTemp},
                                                          {GivenSurfaceTemp, c.surfaceTemp},
                                                          {PipeDiameter, c.diameter},
                                                          {Thickness, 0.05}});
    EXPECT_EQ(result.stop, c.stop);
    EXPECT_FALSE(result.thickness);
    EXPECT_EQ(record[Thickness], 0.0);
    EXPECT_EQ(record[SurfaceAlpha], 0.0);
}

const MethodStop BelowAir = RefusedFor(StopReason::SurfaceBelowAir);
const MethodStop NotNeeded = RefusedFor(StopReason::NoInsulationNeeded);

// Equality is refused as well: a surface at 20 in air at 20 gives off no heat to balance. In
// BothFailFirstWins the surface at 15 is below the air at 20 and also above the coolant at 10, and
// the check against the air decides.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SurfaceTempRefusalTest,
    ::testing::Values(
        SurfaceTempRefusal{"SurfaceAtAirTemp", 20.0, 150.0, 20.0, 0.108, BelowAir},
        SurfaceTempRefusal{"SurfaceBelowAir", 20.0, 150.0, 15.0, 0.108, BelowAir},
        SurfaceTempRefusal{"SurfaceAtCoolantTemp", 20.0, 150.0, 150.0, 0.108, NotNeeded},
        SurfaceTempRefusal{"BothFailFirstWins", 20.0, 10.0, 15.0, 0.108, BelowAir},
        SurfaceTempRefusal{"NegativeDiameter", 20.0, 150.0, 45.0, -0.108,
                           RefusedFor(StopReason::DiameterNotPositive)}),
    [](const auto& info) { return info.param.name; });

// The conductivity law ends at a mean layer temperature of 200 °C: up to it
// the method computes, above it the method refuses rather than take the flat
// 0,04 that would make a hotter pipe need less insulation. The figures are
// hand calculations of the held-surface balance on the law's last piece.
struct LawEndCase {
    const char* name;
    double coolantTemp;
    bool indoors;
    double thicknessMm;  // zero: refused
    // Computed rows leave this at zero, and the test does not read it for them.
    double meanTemp;     // the mean the refusal states
};

class SurfaceTempLawEndTest : public ::testing::TestWithParam<LawEndCase> {};

TEST_P(SurfaceTempLawEndTest, ComputesUpToTheLawsEndAndRefusesAbove) {
    const auto& c = GetParam();
    auto [record, result] = RunMethod(CalcSurfaceTemp,
                                      {{AirTemp, 20.0},
                                       {CoolantTemp, c.coolantTemp},
                                       {GivenSurfaceTemp, 45.0},
                                       {PipeDiameter, 0.108},
                                       {Thickness, 0.05}},
                                      {c.indoors, false, false});
    if (c.thicknessMm == 0.0) {
        // The stop carries two figures, the end of the law and the mean temperature that went past
        // it.
        const MethodStop stop{
            StopStage::Stopped, StopReason::AboveConductivityLaw, {200.0, c.meanTemp}};
        EXPECT_EQ(result.stop, stop);
        EXPECT_FALSE(result.thickness);
        EXPECT_EQ(record[Thickness], 0.0);
        return;
    }
    EXPECT_FALSE(result.stop);
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
}

// The mean is half the sum of the coolant and the surface: (355 + 45) / 2 = 200 is still computed,
// (356 + 45) / 2 = 200.5 is refused.
INSTANTIATE_TEST_SUITE_P(
    LawEnd, SurfaceTempLawEndTest,
    ::testing::Values(LawEndCase{"OutdoorsThreeHundredComputes", 300.0, false, 41.045, 0.0},
                      LawEndCase{"MeanJustBelowTheEnd", 350.0, true, 51.330, 0.0},
                      LawEndCase{"MeanAtTheEndStillOnTheLaw", 355.0, true, 52.390, 0.0},
                      LawEndCase{"MeanJustAboveTheEnd", 356.0, true, 0.0, 200.5},
                      LawEndCase{"HotterCoolantRefused", 360.0, true, 0.0, 202.5}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
