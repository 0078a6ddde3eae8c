#include "calc/OtherCriteria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

// A criterion the case expects unmet: its thickness worked out by hand from
// the criterion's balance, or the stop of one that could not be calculated.
struct Expected {
    int type;
    std::optional<double> thickness;  // m
    const char* stop = "";
};

struct OtherCase {
    const char* name;
    Calculation calculation;
    PipeInputs::Map values;
    std::optional<bool> indoors;
    std::optional<bool> metalCover;
    std::vector<int> checked;
    std::vector<Expected> unmet;
    const char* notes;
    bool ran = true;  // the same pipe was run by all criteria
    std::optional<bool> over5000Hours{};  // none: it works all year, 8760 h
};

void PrintTo(const OtherCase& c, std::ostream* os) {
    *os << c.name;
}

// The methods stop their passes within a hundredth of a millimetre of the
// balance solved by hand.
constexpr double PassTolerance = 1e-5;

class OtherCriteriaTest : public ::testing::TestWithParam<OtherCase> {};

TEST_P(OtherCriteriaTest, NamesEveryCriterionTheInsulationFails) {
    const OtherCase& c = GetParam();
    PipeInputs inputs;
    inputs.values = c.values;
    // The norms at K = 1, as the figures were worked out.
    inputs.values.emplace(InputId::LossK, 1.0);
    inputs.indoors = c.indoors;
    inputs.metalCover = c.metalCover;
    inputs.over5000Hours = c.over5000Hours;
    const PipeRun run = RunPipeCalculation(c.calculation, inputs);
    const OtherCriteria others = CheckOtherCriteria(run, inputs);

    EXPECT_EQ(!others.criteria.criteria.empty(), c.ran);
    EXPECT_EQ(others.checked, c.checked);
    ASSERT_EQ(others.unmet.size(), c.unmet.size());
    for (std::size_t i = 0; i < c.unmet.size(); ++i) {
        const UnmetCriterion& actual = others.unmet[i];
        EXPECT_EQ(actual.type, c.unmet[i].type) << i;
        ASSERT_EQ(actual.thickness.has_value(), c.unmet[i].thickness.has_value()) << i;
        if (actual.thickness) {
            EXPECT_NEAR(*actual.thickness, *c.unmet[i].thickness, PassTolerance) << i;
        }
        EXPECT_EQ(actual.stop, c.unmet[i].stop) << i;
    }
    EXPECT_EQ(UnmetNotes(others.unmet), c.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherCriteriaTest,
    ::testing::Values(
        // Steam at 180 °C insulated to 45 °C on its surface (133×40), working
        // all year, loses more than the norm of DN 125 indoors over 5000 h,
        // 53 + 19·30/50 = 64,4 W/m:
        // 160 / (ln(D/0,133)/(2π·0,0458) + 1/(6π·D)) = 64,4 at δ = 61,5671 mm.
        OtherCase{"SteamInsulatedForItsSurfaceFailsTheNorms",
                  Calculation::SurfaceTemp,
                  {{InputId::Air, 20},
                   {InputId::Diameter, 133},
                   {InputId::Coolant, 180},
                   {InputId::Surface, 45}},
                  true,
                  true,
                  {1},
                  {{1, 0.0615671}},
                  "не выполняется по нормам теплового потока: требуется 61,6 мм"},
        // At 250 °C under metal in a room of 25 °C the surface may reach 45 °C:
        // 205 / (ln(D/0,108)/(2π·0,05255)) = 20·6π·D at δ = 62,6103 mm, more
        // than the norms' 108×60 of up to 5000 h.
        OtherCase{"NormsInAHotRoomFailTheSurface",
                  Calculation::NormFlux,
                  {{InputId::Air, 25}, {InputId::Diameter, 108}, {InputId::Coolant, 250}},
                  true,
                  true,
                  {3},
                  {{3, 0.0626103}},
                  "не выполняется по температуре поверхности: требуется 62,6 мм",
                  true,
                  false},
        // Outdoors the surface criterion applies too and needs far less.
        OtherCase{"NormsOutdoorsMeetTheSurface",
                  Calculation::NormFlux,
                  {{InputId::Air, 5}, {InputId::Diameter, 108}, {InputId::Coolant, 150}},
                  false,
                  std::nullopt,
                  {3},
                  {},
                  ""},
        // The bare pipe holds its water for the hour, so freezing needs no
        // insulation, yet water of 95 °C outdoors all year is normed: 32,5 W/m
        // for DN 100 over 5000 h (19 + 15·45/50); 115 / (ln(D/0,108)/(2π·0,0378)
        // + 1/(29π·D)) = 32,5 at δ = 69,8236 mm; its surface at 60 °C: 35 / (ln(D/0,108)/
        // (2π·0,0413)) = 80·11π·D at δ = 1,6186 mm.
        OtherCase{"WaterThatNeedsNoInsulationAgainstFreezingIsStillNormed",
                  Calculation::Freezing,
                  {{InputId::Air, -20},
                   {InputId::Diameter, 108},
                   {InputId::Wall, 4},
                   {InputId::Water, 95},
                   {InputId::NoFlowHours, 1}},
                  false,
                  std::nullopt,
                  {1, 3},
                  {{1, 0.0698236}, {3, 0.0016186}},
                  "не выполняется по нормам теплового потока: требуется 69,8 мм; "
                  "не выполняется по температуре поверхности: требуется 1,6 мм"},
        // The norms end at 300 °C: whether 350 °C meets them is not known.
        OtherCase{"NormsBeyondTheirTablesAreNotChecked",
                  Calculation::SurfaceTemp,
                  {{InputId::Air, 20},
                   {InputId::Diameter, 108},
                   {InputId::Coolant, 350},
                   {InputId::Surface, 45}},
                  true,
                  false,
                  {1},
                  {{1, std::nullopt, "Температура теплоносителя должна быть от 50C до 300C"}},
                  "не проверено по нормам теплового потока: Температура теплоносителя должна "
                  "быть от 50C до 300C"},
        // Cold water indoors: no other criterion applies.
        OtherCase{"ColdWaterHasNoOtherCriterion",
                  Calculation::Condensation,
                  {{InputId::Air, 20},
                   {InputId::Diameter, 89},
                   {InputId::Coolant, 8},
                   {InputId::Humidity, 65}},
                  std::nullopt,
                  std::nullopt,
                  {},
                  {},
                  ""},
        // The channel's pipes lie in the ground, which the criteria of pipes in
        // air do not describe; a row by all criteria has met them already; a
        // row that stopped has no insulation to check.
        OtherCase{"ChannelIsNotChecked",
                  Calculation::Channel,
                  {{InputId::Diameter, 219}, {InputId::Supply, 90}, {InputId::Return, 50}},
                  std::nullopt,
                  std::nullopt,
                  {},
                  {},
                  "",
                  false},
        OtherCase{"AllCriteriaAreNotCheckedAgain",
                  Calculation::AllCriteria,
                  {{InputId::Air, 20}, {InputId::Diameter, 133}, {InputId::Coolant, 180}},
                  true,
                  true,
                  {},
                  {},
                  "",
                  false},
        OtherCase{"StoppedRunIsNotChecked",
                  Calculation::SurfaceTemp,
                  {{InputId::Air, 20},
                   {InputId::Diameter, 57},
                   {InputId::Coolant, 60},
                   {InputId::Surface, 60}},
                  true,
                  false,
                  {},
                  {},
                  "",
                  false}),
    [](const auto& info) { return info.param.name; });

// The same pipe by all criteria reads what the row's type reads: the start
// values it calculated with, condensation indoors, the water of freezing as
// the medium.
TEST(SamePipeByAllCriteria, ReadsWhatTheTypeRead) {
    PipeInputs condensation;
    condensation.indoors = false;
    const PipeInputs cold = SamePipeByAllCriteria(2, condensation);
    EXPECT_EQ(cold.indoors, true);
    EXPECT_EQ(cold.Given(InputId::Air), 20.0);
    EXPECT_EQ(cold.Given(InputId::Diameter), 108.0);

    PipeInputs freezing;
    freezing.values = {{InputId::Water, 7}, {InputId::Coolant, 230}};
    const PipeInputs water = SamePipeByAllCriteria(4, freezing);
    EXPECT_EQ(water.Given(InputId::Coolant), 7.0);
    EXPECT_EQ(water.Given(InputId::Water), 7.0);
    EXPECT_EQ(water.Given(InputId::NoFlowHours), 20.0);
}

}  // namespace
}  // namespace rezadiv
