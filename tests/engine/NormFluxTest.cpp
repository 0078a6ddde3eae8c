/*
 * Runs CalcNormFlux on small records and checks both what it leaves in the record and what it
 * returns. The method turns the pipe's outer diameter into a nominal bore, takes a norm from the
 * table that the options choose, scales it by region and solves for the thickness. One group of
 * cases covers worked results and a second the stops, with what they clear. The last two tests
 * cover the loss factor K and a norm too loose to need insulation.
 */
#include "engine/NormFlux.h"

#include <gtest/gtest.h>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RefusedFor;
using testing::RunMethod;
using testing::StoppedFor;

struct NormFluxCase {
    const char* name;
    double airTemp;
    double diameter;  // m
    double coolantTemp;
    OptionChoices options;
    // Region 0 leaves the table's figure as it is. Region 1 scales the indoor one by 0.98: DN 50
    // at 90 °C lies between 11 at 50 °C and 25 at 100 °C, so 11 + 14 × 40 / 50 = 22.2, and 22.2 ×
    // 0.98 = 21.756.
    int region;
    double norm;         // value 6 after the region coefficient
    double alpha;        // value 2
    double thicknessMm;  // value 5 in mm
};

class NormFluxExampleTest : public ::testing::TestWithParam<NormFluxCase> {};

TEST_P(NormFluxExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    auto [record, result] =
        RunMethod(CalcNormFlux,
                  {{AirTemp, c.airTemp}, {PipeDiameter, c.diameter}, {CoolantTemp, c.coolantTemp}},
                  c.options, c.region);

    EXPECT_FALSE(result.stop);
    // The norm comes from interpolation and a product, so it is allowed some rounding error; the
    // surface coefficient must match exactly.
    EXPECT_NEAR(record[HeatLossNorm], c.norm, 1e-9);
    EXPECT_EQ(record[SurfaceAlpha], c.alpha);
    // Half a unit of the third decimal, as the expected values are given in whole micrometres.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-4);
    EXPECT_EQ(result.thickness, record[Thickness]);
}

// The three flags are, in order, indoors, metal surface and over 5000; the region is passed
// separately in these cases.
constexpr OptionChoices OutdoorsOver5000{false, false, true};
constexpr OptionChoices OutdoorsUpTo5000{false, false, false};
constexpr OptionChoices IndoorsMetalUpTo5000{true, true, false};
constexpr OptionChoices IndoorsNonMetalUpTo5000{true, false, false};
constexpr OptionChoices IndoorsNonMetalOver5000{true, false, true};

// The nominal bore picks the row, not the outer diameter. The 32 mm pipe shows it: as DN 25 its
// norm is 34.0, while the DN 32 row has 36.3 at the same 150 °C.
INSTANTIATE_TEST_SUITE_P(
    Examples, NormFluxExampleTest,
    ::testing::Values(NormFluxCase{"OutdoorsEuropean", 5.0, 0.108, 150.0, OutdoorsOver5000, 0, 50.0,
                                   29.0, 58.564},
                      NormFluxCase{"IndoorsUralMetal", 20.0, 0.057, 90.0, IndoorsMetalUpTo5000, 1,
                                   21.756, 6.0, 28.188},
                      NormFluxCase{"IndoorsUralNonMetal", 20.0, 0.057, 90.0,
                                   IndoorsNonMetalUpTo5000, 1, 21.756, 11.0, 31.494},
                      NormFluxCase{"OutdoorsFarNorthLargestPipe", -20.0, 0.325, 300.0,
                                   OutdoorsUpTo5000, 5, 211.2, 29.0, 104.811},
                      NormFluxCase{"IndoorCoefficientOfEastSiberia", 20.0, 0.108, 100.0,
                                   IndoorsNonMetalUpTo5000, 3, 35.0 * 0.96, 11.0, 41.085},
                      NormFluxCase{"FirstOutdoorColumnAccepted", 5.0, 0.108, 20.0, OutdoorsOver5000,
                                   0, 9.0, 29.0, 22.537},
                      NormFluxCase{"FirstIndoorColumnAccepted", 20.0, 0.108, 50.0,
                                   IndoorsNonMetalUpTo5000, 0, 16.0, 11.0, 26.608},
                      // Pipes that the program's own list lacks, by their bores.
                      NormFluxCase{"SeamlessOf168AsDn150", 5.0, 0.168, 150.0, OutdoorsUpTo5000, 0,
                                   70.0, 29.0, 57.811},
                      NormFluxCase{"SeamlessOf32AsDn25", 5.0, 0.032, 150.0, OutdoorsUpTo5000, 0,
                                   34.0, 29.0, 30.569},
                      NormFluxCase{"Dn350Of377", 5.0, 0.377, 150.0, OutdoorsOver5000, 0, 108.0,
                                   29.0, 76.478},
                      NormFluxCase{"Dn500Of530", 5.0, 0.53, 150.0, OutdoorsUpTo5000, 0, 162.0,
                                   29.0, 67.309},
                      NormFluxCase{"Dn1000Of1020Indoors", 20.0, 1.02, 300.0,
                                   IndoorsNonMetalOver5000, 0, 377.0, 11.0, 151.419},
                      NormFluxCase{"Dn1200Of1220HalfwayBetweenRows", 5.0, 1.22, 150.0,
                                   OutdoorsOver5000, 0, 256.5, 29.0, 94.216},
                      NormFluxCase{"Dn1400Of1420Indoors", 20.0, 1.42, 150.0,
                                   IndoorsNonMetalUpTo5000, 0, 318.0, 11.0, 79.776}),
    [](const auto& info) { return info.param.name; });

struct NormFluxRefusal {
    const char* name;
    double airTemp;
    double diameter;
    double coolantTemp;
    OptionChoices options;
    MethodStop stop;
    // True when the method stops after setting the surface coefficient, false when it refuses
    // before that.
    bool alphaSet;
};

class NormFluxRefusalTest : public ::testing::TestWithParam<NormFluxRefusal> {};

TEST_P(NormFluxRefusalTest, GivesTheStopAndZero) {
    const auto& c = GetParam();
    // Thickness and norm start with leftovers, so the test can tell a cleared value from an
    // untouched one.
    auto [record, result] = RunMethod(CalcNormFlux,
                                        {{AirTemp, c.airTemp},
                                         {PipeDiameter, c.diameter},
                                         {CoolantTemp, c.coolantTemp},
                                         {Thickness, 0.05},  // an earlier result
                                         {HeatLossNorm, 20.0}},
                                        c.options);
    EXPECT_EQ(result.stop, c.stop);
    EXPECT_FALSE(result.thickness);
    EXPECT_EQ(record[Thickness], 0.0);
    EXPECT_EQ(record[SurfaceAlpha] != 0.0, c.alphaSet);
    // A refusal before the coefficient is set leaves the old norm of 20.0 in place; a later stop
    // zeroes it. The thickness is zeroed either way.
    EXPECT_EQ(record[HeatLossNorm], c.alphaSet ? 0.0 : 20.0);
}

// BothOutOfRange fixes the order of the checks: with a bad diameter and a bad coolant temperature,
// the coolant is reported. The limits follow the table, so 20 °C is accepted outdoors but refused
// indoors, where the media start at 50 °C.
INSTANTIATE_TEST_SUITE_P(
    Refusals, NormFluxRefusalTest,
    ::testing::Values(
        NormFluxRefusal{"AirAsWarmAsCoolant", 150.0, 0.108, 150.0, OutdoorsOver5000,
                        RefusedFor(StopReason::NoHeatLoss), false},
        NormFluxRefusal{"CoolantBelowOutdoorTable", 5.0, 0.108, 10.0, OutdoorsOver5000,
                        StoppedFor(StopReason::CoolantOutsideTable, 20.0, 300.0), true},
        NormFluxRefusal{"CoolantBelowIndoorTable", 5.0, 0.108, 20.0, IndoorsMetalUpTo5000,
                        StoppedFor(StopReason::CoolantOutsideTable, 50.0, 300.0), true},
        NormFluxRefusal{"NonStandardDiameter", 5.0, 0.1, 150.0, OutdoorsOver5000,
                        StoppedFor(StopReason::NoNominalBore, 0.1), true},
        NormFluxRefusal{"AboveTheLargestPipe", 5.0, 1.5, 150.0, OutdoorsOver5000,
                        StoppedFor(StopReason::NoNominalBore, 1.5), true},
        NormFluxRefusal{"ZeroDiameter", 5.0, 0.0, 150.0, OutdoorsOver5000,
                        StoppedFor(StopReason::DiameterNotPositive), true},
        NormFluxRefusal{"BothOutOfRange", 5.0, 0.1, 400.0, OutdoorsOver5000,
                        StoppedFor(StopReason::CoolantOutsideTable, 20.0, 300.0), true}),
    [](const auto& info) { return info.param.name; });

// ln B = 2πλ·(K·(t_w − t_e)/q − R_e): the outdoor example (λ = 0,041 at
// 75 °C, q = 50 W/m, α = 29) on the supports' K.
TEST(NormFluxTest, TheSupportsKRaisesTheThickness) {
    // At K = 1 the equation gives 0.2576 × (2.9 − 0.0488) = 0.7345, and e^0.7345 = 2.0845 times
    // 0.108 m is 0.2251 m across, a layer of 58.56 mm. R_e itself depends on that outer diameter,
    // so the root has to be found by iteration.
    const struct {
        double k;
        double thicknessMm;
    } cases[] = {{1.0, 58.561}, {1.15, 72.078}, {1.2, 76.931}};
    for (const auto& c : cases) {
        OptionChoices options = OutdoorsOver5000;
        options.lossFactor = c.k;
        auto [record, result] = RunMethod(
            CalcNormFlux, {{AirTemp, 5.0}, {PipeDiameter, 0.108}, {CoolantTemp, 150.0}}, options);
        EXPECT_FALSE(result.stop) << c.k;
        // The norm itself is the table's: K goes into the balance, not the norm.
        EXPECT_EQ(record[HeatLossNorm], 50.0) << c.k;
        // The damped passes stop within a few micrometres of the root.
        EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 0.01) << c.k;
    }
}

TEST(NormFluxTest, ALooseNormGivesANegativeThicknessAsIs) {
    // A norm above what the bare pipe loses: the method's thickness comes out
    // negative, and the front ends read it as no insulation needed.
    auto [record, result] =
        RunMethod(CalcNormFlux, {{AirTemp, 19.5}, {PipeDiameter, 0.325}, {CoolantTemp, 20.0}},
                  OutdoorsUpTo5000);
    // The norm is the 22 W/m of DN 300 at 20 °C. Over a difference of 0.5 °C the bare pipe loses
    // only 0.5 × π × 0.325 × 29 = 14.8 W/m, so the logarithm comes out negative, and that is not a
    // stop.
    EXPECT_FALSE(result.stop);
    EXPECT_LT(record[Thickness], 0.0);
}

}  // namespace
}  // namespace rezadiv
