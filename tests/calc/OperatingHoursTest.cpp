// The hours a year choose the table of the norms, and the norms take their
// own medium: the cases a reviewer checks by hand, each with its outcome.
#include "calc/OperatingHours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calc/Governing.h"
#include "engine/CalcRecord.h"
#include "engine/ClimateStations.h"

namespace rezadiv {
namespace {

constexpr int Moscow = 282;   // 5,9 °C the year, 202 days of −1,7 °C the heating period
constexpr int Yakutsk = 424;  // 249 days of −19,9 °C the heating period

struct HoursCase {
    const char* name;
    Calculation calculation;
    PipeInputs::Map values;
    std::optional<int> site;
    std::optional<bool> heatingSeason;
    std::optional<bool> over5000Hours;
    std::optional<double> hours;     // the hours a year; none when not known
    std::optional<bool> table;       // of over 5000 h, as the inputs choose it; none unknown
    std::optional<double> normsMm;   // the first criterion's thickness, worked out by hand
    const char* stop = "";           // a part of its stop message; empty: it runs
};

void PrintTo(const HoursCase& c, std::ostream* os) {
    *os << c.name;
}

PipeInputs InputsOf(const HoursCase& c) {
    PipeInputs inputs;
    inputs.values = c.values;
    inputs.site = c.site ? FindStation(*c.site) : nullptr;
    inputs.heatingSeason = c.heatingSeason;
    inputs.over5000Hours = c.over5000Hours;
    inputs.region = 0;  // the regional coefficient 1, whatever the site's subject
    // K = 1: the figures were worked out for the hours alone.
    inputs.values.emplace(InputId::LossK, 1.0);
    return inputs;
}

class HoursTableTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(HoursTableTest, TheHoursChooseTheTableOrTheNormsStop) {
    const HoursCase& c = GetParam();
    const PipeInputs inputs = InputsOf(c);
    EXPECT_EQ(HoursOfInputs(inputs).hours, c.hours);
    EXPECT_EQ(Over5000HoursOf(inputs), c.table);
    const PipeRun run = RunPipeCalculation(c.calculation, inputs);
    ASSERT_FALSE(run.criteria.empty());
    const CalcOutcome& first = run.criteria.front().outcome;
    const bool stops = *c.stop != '\0';
    EXPECT_EQ(first.stopped, stops);
    if (stops) {
        EXPECT_NE(StopMessage(first).find(c.stop), std::string::npos) << StopMessage(first);
        return;
    }
    EXPECT_EQ(first.options.over5000Hours, *c.table);
    if (c.normsMm) {
        EXPECT_NEAR(first.thickness * 1000.0, *c.normsMm, 1e-3);
    }
}

using I = InputId;

// The window's start channel, every value given, with the hours of its heating period.
PipeInputs::Map ChannelOf(double heatingHours) {
    return {{I::Diameter, 108}, {I::Ground, 5},     {I::GroundConductivity, 1.8},
            {I::Depth, 2},      {I::Height, 0.555}, {I::Width, 0.555},
            {I::Supply, 65},    {I::Return, 50},    {I::HeatingHours, heatingHours}};
}

// q of the table, λ at the layer's mean, α = 29 outdoors:
// ln D = ln d + 2πλ(t_w − t_e)/q − 2λ/(αD).
INSTANTIATE_TEST_SUITE_P(
    Cases, HoursTableTest,
    ::testing::Values(
        // 8760 h: 50 W/m at DN 100 and 150 °C, not the 57 of up to 5000 h.
        HoursCase{"AllYearAtMoscow", Calculation::AllCriteria,
                  {{I::Coolant, 150}, {I::Diameter, 108}}, Moscow, std::nullopt, std::nullopt,
                  8760.0, true, 58.037},
        // 249 days × 24 = 5976 h: over 5000, at −19,9 °C.
        HoursCase{"HeatingSeasonAtYakutsk", Calculation::AllCriteria,
                  {{I::Coolant, 150}, {I::Diameter, 108}}, Yakutsk, true, std::nullopt, 5976.0,
                  true, 74.169},
        // 202 days × 24 = 4848 h: up to 5000, 57 W/m at −1,7 °C.
        HoursCase{"HeatingSeasonAtMoscow", Calculation::AllCriteria,
                  {{I::Coolant, 150}, {I::Diameter, 108}}, Moscow, true, std::nullopt, 4848.0,
                  false, 51.769},
        // The hours given go before the site's.
        HoursCase{"HoursGivenGoBeforeTheSite", Calculation::AllCriteria,
                  {{I::Coolant, 150}, {I::Diameter, 108}, {I::HeatingHours, 6000}}, Moscow, true,
                  std::nullopt, 6000.0, true, std::nullopt},
        // The option said alone keeps its word and says no hours.
        HoursCase{"OptionAloneKeepsItsWord", Calculation::AllCriteria,
                  {{I::Air, 5}, {I::Coolant, 150}, {I::Diameter, 108}}, std::nullopt,
                  std::nullopt, false, std::nullopt, false, 48.572},
        HoursCase{"OptionAgainstItsSeasonStops", Calculation::AllCriteria,
                  {{I::Coolant, 150}, {I::Diameter, 108}}, Moscow, true, true, 4848.0, true,
                  std::nullopt, "не согласуется с «Период работы: отопительный период»: 4848 ч"},
        HoursCase{"HeatingSeasonWithoutSiteOrHoursStops", Calculation::AllCriteria,
                  {{I::Air, 5}, {I::Coolant, 150}, {I::Diameter, 108}}, std::nullopt, true,
                  std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                  "укажите продолжительность отопительного периода"},
        // A channel takes the season and the hours as any pipe.
        HoursCase{"ChannelInItsHeatingSeason", Calculation::Channel, ChannelOf(6000),
                  std::nullopt, true, std::nullopt, 6000.0, true, std::nullopt},
        HoursCase{"ChannelOptionAgainstItsSeasonStops", Calculation::Channel, ChannelOf(6000),
                  std::nullopt, true, false, 6000.0, false,
                  std::nullopt, "«Часов работы в год: не более 5000» не согласуется"}),
    [](const auto& info) { return info.param.name; });

// The disagreeing case stops although the option alone names a table: the
// table the option gives is not one the run may take.
TEST(HoursTable, AnOptionAgainstItsSeasonIsAProblemNamingBoth) {
    PipeInputs inputs;
    inputs.site = FindStation(Moscow);
    inputs.heatingSeason = true;
    inputs.over5000Hours = true;
    EXPECT_EQ(HoursProblem(inputs, 0),
              "«Часов работы в год: свыше 5000» не согласуется с «Период работы: отопительный "
              "период»: 4848 ч в год");
    inputs.over5000Hours = false;
    EXPECT_EQ(HoursProblem(inputs, 0), std::nullopt);
    // Condensation reads no hours.
    inputs.over5000Hours = true;
    EXPECT_EQ(HoursProblem(inputs, 2), std::nullopt);
}

// A Ø219 water main, 150 °C at design and 90 °C the mean of the year: the
// norms take 90 °C (45,6 W/m, λ(45 °C) = 0,0376), the surface and the
// product's range the 150 °C; the cylinder's check stays at the norms' medium.
// At K = 1, as the figures were worked out.
TEST(NormsMedium, TheNormsTakeTheirMediumAndTheRestTheMaximum) {
    PipeInputs inputs;
    inputs.values = {{I::Coolant, 150}, {I::CoolantNorms, 90}, {I::Diameter, 219}, {I::LossK, 1}};
    inputs.site = FindStation(Moscow);
    const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, inputs);
    ASSERT_EQ(run.criteria.size(), 4u);
    const CalcOutcome& norms = run.criteria[0].outcome;
    EXPECT_EQ(norms.record[CoolantTemp], 90.0);
    EXPECT_NEAR(norms.thickness * 1000.0, 58.495, 1e-3);
    EXPECT_EQ(norms.record[HeatLossNorm], 45.6);
    EXPECT_EQ(run.criteria[1].outcome.record[CoolantTemp], 150.0);
    ASSERT_TRUE(run.proposal.cylinder);
    EXPECT_EQ(*run.proposal.cylinder, (Cylinder{219, 60}));
    const auto* check = std::get_if<HeatLossCheck>(&*run.proposal.check);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->norm, 45.6);
    EXPECT_TRUE(check->holds);

    // Without it the norms take the coolant: 72 W/m at 150 °C.
    inputs.values.erase(I::CoolantNorms);
    const PipeRun maximum = RunPipeCalculation(Calculation::AllCriteria, inputs);
    EXPECT_NEAR(maximum.criteria[0].outcome.thickness * 1000.0, 72.455, 1e-3);
}

// A medium of the norms above the cylinders' range still lets the product's
// range judge the coolant: 290 °C at design, 90 °C for the norms, no cylinder.
TEST(NormsMedium, TheProductsRangeJudgesTheMaximum) {
    PipeInputs inputs;
    inputs.values = {{I::Air, 5}, {I::Coolant, 290}, {I::CoolantNorms, 90}, {I::Diameter, 108}};
    const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, inputs);
    EXPECT_FALSE(run.proposal.cylinder);
}

}  // namespace
}  // namespace rezadiv
