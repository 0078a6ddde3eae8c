#include "calc/AnnualLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "document/ObjectTotals.h"
#include "document/Project.h"
#include "engine/ClimateStations.h"

namespace rezadiv {
namespace {

constexpr int Moscow = 282;  // 202 days of the heating period, −1,7 °C their mean

PipeRow Pipe(Calculation calculation, PipeInputs::Map values, double length = 100.0) {
    PipeRow row;
    row.mark = "Т1";
    row.lengthM = length;
    row.calculation = calculation;
    row.inputs.values = std::move(values);
    return row;
}

PipeRow Outdoors(PipeRow row) {
    row.inputs.indoors = false;
    return row;
}

PipeRow InHeatingPeriod(PipeRow row, std::optional<double> hours = std::nullopt) {
    row.inputs.heatingSeason = true;
    row.heatingHours = hours;
    return row;
}

PipeRow IndoorsUnderMetal(PipeRow row) {
    row.inputs.indoors = true;
    row.inputs.metalCover = true;
    return row;
}

struct LossCase {
    const char* name;
    PipeRow (*row)();
    std::optional<int> site;
    double factor;
    // The figures expected, worked out from the formula by hand; none where
    // the pipe has none.
    std::optional<double> heatFlux;  // W/m
    std::optional<double> hours;
    HoursSource source;
    std::optional<double> mwh;
    const char* reason;
};

void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name;
}

// Equal to 12 significant digits: the hand figures round differently.
void ExpectClose(std::optional<double> actual, std::optional<double> expected, const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, std::abs(*expected) * 1e-12) << what;
    }
}

class AnnualLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(AnnualLossTest, TakesTheNormsFluxAtTheChosenCylinderAndTheHoursOfItsSeason) {
    const auto& c = GetParam();
    ProjectHeader header;
    header.site = c.site;
    // Every pipe's K, as a file's one factor gives it; a pipe of types 2 to 4
    // keeps it for the norms of the same pipe.
    PipeRow row = c.row();
    row.inputs.values[InputId::LossK] = c.factor;
    const Project project(header, {row});
    const AnnualLoss& loss = project.Result(0).annualLoss;
    ExpectClose(loss.heatFlux, c.heatFlux, "q");
    ExpectClose(loss.hours, c.hours, "h");
    ExpectClose(loss.mwh, c.mwh, "Q");
    EXPECT_EQ(loss.hoursSource, c.source);
    EXPECT_EQ(loss.reason, c.reason);
    EXPECT_EQ(loss.lengthM, 100.0);
    EXPECT_EQ(loss.lossFactor, c.factor);
    // The protocol's call on the run gives the same figures.
    const AnnualLoss again =
        AnnualLossOf(project.Result(0).run,
                     {100.0, project.Row(0).heatingHours, &project.Result(0).others.criteria});
    EXPECT_EQ(again.mwh, loss.mwh);
    EXPECT_EQ(again.reason, loss.reason);
    ExpectClose(loss.Gcal(), c.mwh ? std::optional(*c.mwh / 1.163) : std::nullopt, "Gcal");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnualLossTest,
    ::testing::Values(
        // 8760 h take the table of over 5000 h, 50 W/m, and with K = 1,15
        // 72,1 mm, 108×80 outdoors at 5 °C: λ(75 °C) = 0,041, α = 29;
        // q = 145 / (ln(0,268/0,108)/(2π·0,041) + 1/(29π·0,268)).
        LossCase{"AllYearRound",
                 [] {
                     return Outdoors(Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108}}));
                 },
                 Moscow, 1.15, 40.62788196099827, 8760.0, HoursSource::YearRound,
                 40.928528287509664, ""},
        // The norms take the heating period's mean, −1,7 °C, and with K = 1,15
        // need 63,4 mm: 108×70, q = 151,7 / (ln(0,248/0,108)/(2π·0,041) + 1/(29π·0,248)).
        LossCase{
            "HeatingPeriodAtTheSite",
            [] {
                return InHeatingPeriod(Outdoors(Pipe(
                    Calculation::NormFlux, {{InputId::Coolant, 150}, {InputId::Diameter, 108}})));
            },
            Moscow, 1.15, 46.37423815084068, 4848.0, HoursSource::Site, 25.85456525385669, ""},
        LossCase{"HoursGivenGoBeforeTheSite",
                 [] {
                     return InHeatingPeriod(
                         Outdoors(Pipe(Calculation::NormFlux,
                                       {{InputId::Coolant, 150}, {InputId::Diameter, 108}})),
                         3000.0);
                 },
                 Moscow, 1.15, 46.37423815084068, 3000.0, HoursSource::Given, 15.999112162040035,
                 ""},
        // The hours option says the table, 57 W/m and 108×50:
        // q = 145 / (ln(0,208/0,108)/(2π·0,041) + 1/(29π·0,208)); not the hours.
        LossCase{"HeatingPeriodWithoutSiteOrHoursAsksForThem",
                 [] {
                     PipeRow row = InHeatingPeriod(Outdoors(Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108}})));
                     row.inputs.over5000Hours = false;
                     return row;
                 },
                 std::nullopt, 1.0, 55.83479800498057, std::nullopt, HoursSource::Given,
                 std::nullopt, "укажите продолжительность отопительного периода"},
        // Neither the table nor the hours are known: the norms stop.
        LossCase{"HeatingPeriodWithoutHoursOrTableStops",
                 [] {
                     return InHeatingPeriod(Outdoors(Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108}})));
                 },
                 std::nullopt, 1.0, std::nullopt, std::nullopt, HoursSource::Given, std::nullopt,
                 "расчет не выполнен"},
        // The option alone says the table, not the hours: 8760 are not assumed.
        LossCase{"HoursOptionAloneAsksForTheHours",
                 [] {
                     PipeRow row = Outdoors(Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108}}));
                     row.inputs.over5000Hours = false;
                     return row;
                 },
                 std::nullopt, 1.0, 55.83479800498057, std::nullopt, HoursSource::Given,
                 std::nullopt, "укажите продолжительность отопительного периода"},
        // A channel in the heating period of 4000 h, as any pipe: the table of
        // up to 5000 h; supply 47,4574719857863 W/m and return
        // 16,998876835951883 W/m through 219×40.
        LossCase{"ChannelSupplyAndReturnTogether",
                 [] {
                     return InHeatingPeriod(Pipe(Calculation::Channel,
                                                 {{InputId::Diameter, 219},
                                                  {InputId::Supply, 90},
                                                  {InputId::Return, 50},
                                                  {InputId::Ground, 5},
                                                  {InputId::GroundConductivity, 1.8},
                                                  {InputId::Depth, 2},
                                                  {InputId::Height, 0.555},
                                                  {InputId::Width, 0.555}}),
                                            4000.0);
                 },
                 std::nullopt, 1.0, 64.456348821738183, 4000.0, HoursSource::Given,
                 25.782539528695278, ""},
        // The surface temperature governs with 57×40 where the norms would
        // take 57×30: the flux through 40 mm at the norms' λ(70 °C) = 0,0404
        // and α = 6, q = 75 / (ln(0,137/0,057)/(2π·0,0404) + 1/(6π·0,137)).
        LossCase{"ByAllCriteriaThroughTheGoverningCylinder",
                 [] {
                     return IndoorsUnderMetal(Pipe(
                         Calculation::AllCriteria,
                         {{InputId::Air, 25}, {InputId::Coolant, 100}, {InputId::Diameter, 57}}));
                 },
                 std::nullopt, 1.0, 19.52167171300249, 8760.0, HoursSource::YearRound,
                 17.100984420590182, ""},
        LossCase{"ColdPipeIsNotNormed",
                 [] {
                     return Pipe(Calculation::AllCriteria, {{InputId::Air, 20},
                                                            {InputId::Coolant, 5},
                                                            {InputId::Diameter, 108},
                                                            {InputId::Humidity, 60}});
                 },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "не нормируется"},
        LossCase{"StoppedRow",
                 [] {
                     return Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 300}, {InputId::Coolant, 300}, {InputId::Diameter, 108}});
                 },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "расчет не выполнен"},
        // A new row of blank cells ran no criterion.
        LossCase{"BlankRowByAllCriteria", [] { return Pipe(Calculation::AllCriteria, {}); },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "расчет не выполнен"},
        // The norms stop on a pipe wider than their tables.
        LossCase{"StoppedByAllCriteria",
                 [] {
                     return Pipe(
                         Calculation::AllCriteria,
                         {{InputId::Air, 20}, {InputId::Coolant, 150}, {InputId::Diameter, 1500}});
                 },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "расчет не выполнен"},
        LossCase{"NoCylinderAboveTheirRange",
                 [] {
                     return Pipe(
                         Calculation::NormFlux,
                         {{InputId::Air, 20}, {InputId::Coolant, 300}, {InputId::Diameter, 108}});
                 },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "нет цилиндра"},
        // Type 3 chose 108×20 outdoors at 20 °C; through it at the norms'
        // conditions: λ(75 °C) = 0,041, α = 29;
        // q = 130 / (ln(0,148/0,108)/(2π·0,041) + 1/(29π·0,148)).
        LossCase{"SurfaceTemperatureThroughTheNormsOfTheSamePipe",
                 [] {
                     return Pipe(Calculation::SurfaceTemp, {{InputId::Air, 20},
                                                            {InputId::Coolant, 150},
                                                            {InputId::Surface, 45},
                                                            {InputId::Diameter, 108}});
                 },
                 std::nullopt, 1.0, 100.21168369243239, 8760.0, HoursSource::YearRound,
                 87.78543491457076, ""},
        // Condensation: a pipe colder than its air loses no heat.
        LossCase{"CondensationIsNotNormed",
                 [] {
                     return Pipe(Calculation::Condensation, {{InputId::Air, 20},
                                                             {InputId::Coolant, 5},
                                                             {InputId::Diameter, 108},
                                                             {InputId::Humidity, 60}});
                 },
                 std::nullopt, 1.0, std::nullopt, 8760.0, HoursSource::YearRound, std::nullopt,
                 "не нормируется"}),
    [](const auto& info) { return info.param.name; });

// A row without K and supports is a steel pipe on movable supports: DN 100
// takes K = 1,2, which all year (over 5000 h, 50 W/m) needs 76,9 mm (108×80,
// q = 40,628 W/m) and multiplies the loss; K = 1 given keeps 108×60 and its
// bare loss, 49,174 W/m.
TEST(AnnualLoss, TheRowsKRaisesItsCylinderAndMultipliesItsLoss) {
    const PipeInputs::Map values{{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108}};
    PipeInputs::Map withoutK = values;
    withoutK[InputId::LossK] = 1.0;
    const Project project({}, {Pipe(Calculation::NormFlux, values),
                               Pipe(Calculation::NormFlux, withoutK)});
    EXPECT_EQ(project.Result(0).annualLoss.lossFactor, 1.2);
    EXPECT_NEAR(*project.Result(0).annualLoss.heatFlux, 40.62788196099827, 1e-9);
    EXPECT_NEAR(*project.Result(0).annualLoss.mwh, 42.70802951740139, 1e-9);
    EXPECT_NEAR(*project.Result(1).annualLoss.mwh, 43.07662553597647, 1e-9);
    EXPECT_NEAR(TotalsOf(project).annualLoss.mwh, 85.78465505337786, 1e-9);
}

// The object's sum leaves out the rows without a figure.
TEST(AnnualLoss, TheObjectSumsTheRowsWithAFigure) {
    const Project project(
        {}, {Pipe(Calculation::NormFlux,
                  {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108},
                   {InputId::LossK, 1}},
                  50.0),
             Pipe(Calculation::NormFlux, {{InputId::Air, 300}}),
             Pipe(Calculation::NormFlux,
                  {{InputId::Air, 5}, {InputId::Coolant, 150}, {InputId::Diameter, 108},
                   {InputId::LossK, 1}},
                  50.0)});
    // 49,174230063900076 W/m (108×60 by the table of over 5000 h) over 100 m
    // all year at K = 1.
    const AnnualLossSum sum = TotalsOf(project).annualLoss;
    EXPECT_NEAR(sum.mwh, 43.07662553597647, 1e-10);
    EXPECT_NEAR(sum.gcal, 37.03923089937788, 1e-10);
}

struct RuleCase {
    const char* text;
    std::optional<double> factor;
};

TEST(LossFactor, ReadAsABoxReadsItAndRefusedOutsideOneToThree) {
    for (const RuleCase& c :
         {RuleCase{"1,15", 1.15}, RuleCase{"1.2", 1.2}, RuleCase{" 3 ", 3.0}, RuleCase{"1", 1.0},
          RuleCase{"0,9", std::nullopt}, RuleCase{"3,01", std::nullopt}, RuleCase{"", std::nullopt},
          RuleCase{"1,1 ч", std::nullopt}}) {
        const LossFactorReading read = ReadLossFactor(c.text);
        EXPECT_EQ(read.factor, c.factor) << c.text;
        EXPECT_EQ(read.error,
                  c.factor ? "" : "Коэффициент дополнительных потерь: нужно число от 1 до 3")
            << c.text;
    }
    EXPECT_EQ(LossFactorText(1.0), "1,0");
    EXPECT_EQ(LossFactorText(2.0), "2,0");
    EXPECT_EQ(LossFactorText(1.15), "1,15");
}

TEST(HeatingHours, AboveZeroUpToAYear) {
    EXPECT_FALSE(AreHeatingHours(0.0));
    EXPECT_TRUE(AreHeatingHours(0.5));
    EXPECT_TRUE(AreHeatingHours(8760.0));
    EXPECT_FALSE(AreHeatingHours(8760.5));
    PipeRow row = Pipe(Calculation::NormFlux, {});
    row.heatingHours = 9000.0;
    EXPECT_EQ(CheckPipeRow(row),
              "поле \"heating_hours\": нужно число часов больше 0, не более 8760");
}

}  // namespace
}  // namespace rezadiv
