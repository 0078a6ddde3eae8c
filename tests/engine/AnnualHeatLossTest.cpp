/*
 * Checks the yearly heat loss of a pipe run in megawatt-hours, the hours of a heating period and
 * the conversion to gigacalories. The expected values are products that can be worked out by hand.
 */
#include "engine/AnnualHeatLoss.h"

#include <gtest/gtest.h>

namespace rezadiv {
namespace {

struct LossCase {
    const char* name;
    double heatFlux;  // W/m
    double length;    // m
    double hours;
    double factor;
    double mwh;
};

class AnnualHeatLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(AnnualHeatLossTest, FluxTimesLengthHoursAndFactorInMegawattHours) {
    const auto& c = GetParam();
    // Compared within a few units of the last place, since products such as 40 · 100 · 4848 · 1.2
    // / 10⁶ = 23.2704 are not exact in binary.
    EXPECT_DOUBLE_EQ(AnnualHeatLossMWh(c.heatFlux, c.length, c.hours, c.factor), c.mwh);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnualHeatLossTest,
    ::testing::Values(
        // 55,8 · 12,5 · 8760 / 10⁶
        LossCase{"AllYearRound", 55.8, 12.5, 8760.0, 1.0, 6.1101},
        LossCase{"FactorOfSupportsAndFittings", 55.8, 12.5, 8760.0, 1.15, 7.026615},
        // Moscow's 202 days of the heating period are 4848 h.
        LossCase{"HeatingPeriod", 40.0, 100.0, 4848.0, 1.2, 23.2704},
        LossCase{"NoLengthNoLoss", 55.8, 0.0, 8760.0, 1.2, 0.0},
        LossCase{"OneWattOverAKilometreForAnHour", 1.0, 1000.0, 1.0, 1.0, 0.001}),
    [](const auto& info) { return info.param.name; });

TEST(HeatingPeriodHours, DaysTimesTwentyFour) {
    // Whole days times 24 are exact in a double, so plain equality holds here.
    EXPECT_EQ(HeatingPeriodHours(202.0), 4848.0);
    EXPECT_EQ(HeatingPeriodHours(365.0), HoursInYear);
    EXPECT_EQ(HoursInYear, 8760.0);
}

TEST(GcalOfMWh, OneGigacalorieIsOnePoint163MegawattHours) {
    EXPECT_DOUBLE_EQ(GcalOfMWh(1.163), 1.0);
    EXPECT_DOUBLE_EQ(GcalOfMWh(11.63), 10.0);
    // 100 / 1.163, a case that does not come out even and so shows a rounded conversion factor.
    EXPECT_DOUBLE_EQ(GcalOfMWh(100.0), 85.984522785898534);
    EXPECT_EQ(GcalOfMWh(0.0), 0.0);
}

}  // namespace
}  // namespace rezadiv
