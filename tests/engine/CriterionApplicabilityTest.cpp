/*
 * Checks the rules that decide whether each of four criteria applies to a pipe: heat-flux norms,
 * surface temperature, condensation and freezing. Each function takes plain values and returns an
 * Applicability, a yes or no with a reason for the no. Where an input fails several conditions,
 * some cases also fix which reason is given, so reordering the checks in a function can break
 * them. The rules decide only on applicability; a calculation may still refuse its input
 * afterwards.
 */
#include "engine/CriterionApplicability.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/NormFluxTables.h"

namespace rezadiv {
namespace {

// Named values for the bool arguments, so that a row of a case table can be read without the
// signature.
constexpr bool Outdoors = false;
constexpr bool Indoors = true;
constexpr Applicability Applies{true, std::nullopt};

// Pairs a refusal with its reason; Applies carries none, so a leftover reason on a positive answer
// fails the comparison too.
constexpr Applicability Not(Inapplicable reason) {
    return {false, reason};
}

// The two parts are compared separately, so a failure shows whether the answer or just its reason
// is wrong.
void ExpectSame(const Applicability& actual, const Applicability& expected) {
    EXPECT_EQ(actual.applies, expected.applies);
    EXPECT_EQ(actual.reason, expected.reason);
}

// Works for any case struct with a member called name, and so serves the four suites below.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Norms of heat-flux density.
struct NormsCase {
    const char* name;
    double coolant, air;
    bool indoors;
    Applicability expected;
};

class NormsApplicabilityTest : public ::testing::TestWithParam<NormsCase> {};

TEST_P(NormsApplicabilityTest, AppliesWithinTheTablesToAWarmerCoolant) {
    const NormsCase& c = GetParam();
    ExpectSame(NormsApplicability(c.coolant, c.air, c.indoors), c.expected);
}

// The lower limit depends on the place, 20 outdoors and 50 indoors, and is itself accepted. Zero
// counts as not normed, and the exemption begins with negative coolants: −0.5 applies. In the
// normed range the coolant has to be strictly warmer than the air, so 60 against 60 is turned
// down.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormsApplicabilityTest,
    ::testing::Values(
        NormsCase{"OutdoorsFrom20", 20.0, 5.0, Outdoors, Applies},
        NormsCase{"OutdoorsBelow20", 19.9, 5.0, Outdoors, Not(Inapplicable::NotNormed)},
        NormsCase{"IndoorsFrom50", 50.0, 20.0, Indoors, Applies},
        NormsCase{"IndoorsBelow50", 49.9, 20.0, Indoors, Not(Inapplicable::NotNormed)},
        NormsCase{"IndoorsAt20", 20.0, 5.0, Indoors, Not(Inapplicable::NotNormed)},
        NormsCase{"AtZero", 0.0, -5.0, Outdoors, Not(Inapplicable::NotNormed)},
        // Below 0 °C the norms apply whatever the air; the
        // program has no tables there and stops.
        NormsCase{"ColdPipe", -10.0, 5.0, Outdoors, Applies},
        NormsCase{"ColdPipeIndoors", -40.0, 20.0, Indoors, Applies},
        NormsCase{"ColderThanItsColdAir", -0.5, -30.0, Outdoors, Applies},
        // The method refuses a coolant the tables do not reach.
        NormsCase{"Above300", 350.0, 5.0, Outdoors, Applies},
        NormsCase{"CoolantEqualToAir", 60.0, 60.0, Indoors, Not(Inapplicable::CoolantNotWarmer)},
        NormsCase{"CoolantColderThanAir", 25.0, 30.0, Outdoors,
                  Not(Inapplicable::CoolantNotWarmer)}),
    CaseName<NormsCase>);

// Ties the limits to column 1 of the key row, so a change of the tables' first temperature has to
// be matched in NormsLowestCoolant. gtest runs the cases above under the prefix Cases/, which
// keeps this plain test of the same name apart from them.
TEST(NormsApplicabilityTest, LowestCoolantIsTheTablesFirstColumn) {
    EXPECT_EQ(NormsLowestCoolant(Outdoors), 20.0);
    EXPECT_EQ(NormsLowestCoolant(Indoors), 50.0);
    // Whatever the operating hours.
    EXPECT_EQ(NormFluxTable(Outdoors, true).At(0, 1), 20.0);
    EXPECT_EQ(NormFluxTable(Indoors, true).At(0, 1), 50.0);
}

// Surface temperature.
struct SurfaceCase {
    const char* name;
    double coolant;
    bool indoors, metalCover, serviceZone;
    Applicability expected;
};

class SurfaceTempApplicabilityTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTempApplicabilityTest, AppliesInTheZoneAboveTheRecommendedSurface) {
    const SurfaceCase& c = GetParam();
    ExpectSame(SurfaceTempApplicability(c.coolant, c.indoors, c.metalCover, c.serviceZone),
               c.expected);
}

constexpr auto NotHotter = Inapplicable::CoolantNotAboveRecommended;

// The coolant has to be strictly above the recommended temperature. 58 outdoors would pass the
// metal limit of 55 but not the 60 for other covers. Indoors the cover makes no difference in
// these cases. The service zone is asked about first: a coolant of 20 outside the zone gives
// NotInServiceZone, though it is also below 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceTempApplicabilityTest,
    ::testing::Values(
        // Indoors 35 °C over a coolant up to 100 °C, 45 °C over a hotter one.
        SurfaceCase{"IndoorsAt35", 35.0, Indoors, false, true, Not(NotHotter)},
        SurfaceCase{"IndoorsAbove35", 35.5, Indoors, true, true, Applies},
        SurfaceCase{"IndoorsHot", 150.0, Indoors, false, true, Applies},
        // Outdoors 55 °C under metal, 60 °C under anything else.
        SurfaceCase{"MetalAt55", 55.0, Outdoors, true, true, Not(NotHotter)},
        SurfaceCase{"MetalAbove55", 55.5, Outdoors, true, true, Applies},
        SurfaceCase{"NonMetalAt60", 60.0, Outdoors, false, true, Not(NotHotter)},
        SurfaceCase{"NonMetalBetween", 58.0, Outdoors, false, true, Not(NotHotter)},
        SurfaceCase{"NonMetalAbove60", 60.5, Outdoors, false, true, Applies},
        SurfaceCase{"OutOfTheZone", 150.0, Indoors, false, false,
                    Not(Inapplicable::NotInServiceZone)},
        SurfaceCase{"OutOfTheZoneAndCool", 20.0, Outdoors, false, false,
                    Not(Inapplicable::NotInServiceZone)}),
    CaseName<SurfaceCase>);

// Condensation.
struct CondensationCase {
    const char* name;
    double coolant, air;
    bool indoors;
    Applicability expected;
};

// CondensationTest.cpp has a CondensationCase with other members; the unnamed namespaces keep the
// two types apart.
class CondensationApplicabilityTest : public ::testing::TestWithParam<CondensationCase> {};

TEST_P(CondensationApplicabilityTest, AppliesIndoorsToAColderCoolant) {
    const CondensationCase& c = GetParam();
    ExpectSame(CondensationApplicability(c.coolant, c.air, c.indoors), c.expected);
}

// Equal temperatures do not qualify here, although CalcCondensation itself accepts them and
// returns a negative thickness. The Outdoors case has a coolant colder than the air, so the place
// alone decides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CondensationApplicabilityTest,
    ::testing::Values(
        CondensationCase{"ColderIndoors", 5.0, 20.0, Indoors, Applies},
        CondensationCase{"CoolantEqualToAir", 20.0, 20.0, Indoors,
                         Not(Inapplicable::CoolantNotColder)},
        CondensationCase{"Warmer", 70.0, 20.0, Indoors, Not(Inapplicable::CoolantNotColder)},
        CondensationCase{"Outdoors", 5.0, 20.0, Outdoors, Not(Inapplicable::NotIndoors)}),
    CaseName<CondensationCase>);

// Freezing.
struct FreezingCase {
    const char* name;
    double air, waterStart;
    bool noFlowTimeGiven;
    Applicability expected;
};

class FreezingApplicabilityTest : public ::testing::TestWithParam<FreezingCase> {};

TEST_P(FreezingApplicabilityTest, AppliesBelowZeroWithANoFlowTime) {
    const FreezingCase& c = GetParam();
    ExpectSame(FreezingApplicability(c.air, c.waterStart, c.noFlowTimeGiven), c.expected);
}

// The order of the reasons is air, then water, then time. Warm air is reported even if the time is
// missing or the medium is too cold to be water, and a medium at −40 without a time gives
// NotWater. Water has to start strictly above zero: 0.1 passes and 0.0 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreezingApplicabilityTest,
    ::testing::Values(
        FreezingCase{"BelowZero", -0.5, 5.0, true, Applies},
        FreezingCase{"AtZero", 0.0, 5.0, true, Not(Inapplicable::AirNotBelowZero)},
        FreezingCase{"WarmWithoutTime", 5.0, 5.0, false, Not(Inapplicable::AirNotBelowZero)},
        FreezingCase{"NoTime", -20.0, 5.0, false, Not(Inapplicable::NoFlowTimeNotGiven)},
        FreezingCase{"WaterJustAboveZero", -20.0, 0.1, true, Applies},
        FreezingCase{"MediumAtZeroIsNotWater", -20.0, 0.0, true, Not(Inapplicable::NotWater)},
        FreezingCase{"ColdMediumIsNotWater", -20.0, -40.0, true, Not(Inapplicable::NotWater)},
        FreezingCase{"ColdMediumWithoutTime", -20.0, -40.0, false, Not(Inapplicable::NotWater)},
        FreezingCase{"ColdMediumInWarmAir", 20.0, -40.0, true, Not(Inapplicable::AirNotBelowZero)}),
    CaseName<FreezingCase>);

// A start of 0.0 is a given value and must not be taken for a missing one; the coolant's
// temperature steps in for an empty optional. Testing the number for zero instead would turn 0
// into 95.
TEST(FreezingApplicabilityTest, WaterStartsFromItsOwnTemperatureElseTheCoolants) {
    EXPECT_EQ(FreezingWaterStart(10.0, 95.0), 10.0);
    EXPECT_EQ(FreezingWaterStart(0.0, 95.0), 0.0);
    EXPECT_EQ(FreezingWaterStart(std::nullopt, 95.0), 95.0);
}

}  // namespace
}  // namespace rezadiv
