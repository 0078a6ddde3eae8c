/*
 * Holds RunPipeCalculation to the way it joins single calculations for one pipe. By all criteria
 * it reports norms, surface temperature, condensation and freezing, in that order, each with its
 * air and whether it applies. One that applies has to equal RunCalculation run alone, and the
 * largest thickness governs unless one of them stopped. RunAlone works out the expected outcomes
 * by its own mapping, while Ran and NotApplied make results by hand to test GoverningIndex.
 * Further tests cover the choice of air, single types and blank inputs.
 */
#include "calc/Governing.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "screen/CalcScreen.h"

namespace rezadiv {
namespace {

using Values = PipeInputs::Map;

// An option left empty means not given, which the calculation tells apart from false; a place not
// stated is then calculated as outdoors. Region, hours, season and service zone are set on the
// result where a test needs them.
PipeInputs Pipe(Values values, std::optional<bool> indoors = {}, std::optional<bool> metal = {}) {
    PipeInputs inputs;
    inputs.values = std::move(values);
    inputs.indoors = indoors;
    inputs.metalCover = metal;
    return inputs;
}

// The fields of types 1 to 4 that each named value goes into, written out
// here on their own so that a wrong mapping in the code shows.
const std::map<InputId, int> CriterionFields{
    {InputId::Air, AirTemp},
    {InputId::Diameter, PipeDiameter},
    {InputId::Coolant, CoolantTemp},
    {InputId::Humidity, Humidity},
    {InputId::Wall, WallThickness},
    {InputId::Water, WaterTemp},
    {InputId::NoFlowHours, NoFlowHours},
};

// A case names only the values it is about; by all criteria no start value
// stands in, so the others are given as the window's start screen holds them.
PipeInputs WithStartScreen(PipeInputs pipe, bool air = true) {
    const Values start{{InputId::Coolant, 300},
                       {InputId::Diameter, 108},
                       {InputId::Air, 20},
                       {InputId::Humidity, 20}};
    for (const auto& [id, value] : start) {
        // With air false the air stays blank, so that a criterion that falls back on 20 reports it
        // as Start and not as Given.
        if (air || id != InputId::Air) {
            // emplace does not replace an existing key, so a value the case gives wins over the
            // start value.
            pipe.values.emplace(id, value);
        }
    }
    return pipe;
}

// Gives the shortest text that reads back as the same number, so 45.0 becomes 45 and not
// 45.000000. std::to_chars writes no terminating zero, hence the string is built from the range it
// filled.
std::string Text(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The single calculation of a type as the user would ask for it on its
// screen, at the air its criterion took; the standing water starts from its
// own temperature, else the coolant's.
CalcOutcome RunAlone(int type, const PipeInputs& pipe, std::optional<double> surface, double air) {
    CalcInputs in;
    in.type = type;
    // Type 5 has no entry, so at would throw for it. Air, surface temperature and water are
    // missing from the lists because each follows a rule of its own below.
    const std::map<int, std::vector<InputId>> reads{
        {1, {InputId::Diameter, InputId::Coolant}},
        {2, {InputId::Diameter, InputId::Coolant, InputId::Humidity}},
        {3, {InputId::Diameter, InputId::Coolant}},
        {4, {InputId::Diameter, InputId::Wall, InputId::NoFlowHours}},
    };
    for (const InputId id : reads.at(type)) {
        if (const auto it = pipe.values.find(id); it != pipe.values.end()) {
            in.values[CriterionFields.at(id)] = it->second;
        }
    }
    // The air comes from the run under test, so this comparison does not check how it was chosen;
    // CriterionAirTest does that.
    in.values[AirTemp] = air;
    if (type == 3) {
        // Read without a check, so a case in which type 3 applies has to state its surface
        // temperature.
        in.values[GivenSurfaceTemp] = *surface;
    }
    if (type == 4) {
        const auto water = pipe.values.find(InputId::Water);
        // With no water given the coolant has to be there, which WithStartScreen sees to. For a
        // coolant of 5 and water of 15 the water starts from 15.
        in.values[WaterTemp] =
            (water != pipe.values.end() ? water : pipe.values.find(InputId::Coolant))->second;
    }
    if (type <= 3) {
        in.options.indoors = pipe.indoors.value_or(false);
        in.options.metalCover = pipe.metalCover.value_or(false);
    }
    // With neither hours nor season given, the inner value_or gives false and the table of over
    // 5000 h is taken; a heating season of true gives the other table. The days of a site do not
    // enter here, so these cases are run without one.
    if (type == 1) {
        // The option where given; else all year round (8760 h) takes the
        // table of over 5000 h.
        in.options.over5000Hours = pipe.over5000Hours.value_or(!pipe.heatingSeason.value_or(false));
        in.options.region = pipe.region.value_or(0);
        // The K given, else the rule's: a steel pipe on movable supports, 1,2
        // below DN 150 (the pipe of 159 mm; the start pipe is of 108 mm),
        // 1,15 from it.
        const auto d = pipe.values.find(InputId::Diameter);
        const auto k = pipe.values.find(InputId::LossK);
        // A LossK of 1 is taken as it is, whatever the diameter. Otherwise 108 gives 1.2, while
        // 159 is not below the limit and gives 1.15.
        in.options.lossFactor =
            k != pipe.values.end()
                ? k->second
                : (d != pipe.values.end() ? d->second : 108.0) < 159.0 ? 1.2 : 1.15;
    }
    return RunCalculation(in).outcome;
}

// An empty governing type has two meanings, so stopped is stated beside it: false when no
// insulation is needed, true when a criterion failed and the pipe has no answer.
struct AllCase {
    const char* name;
    PipeInputs pipe;
    std::vector<int> criteria;      // the types that apply, in order
    std::optional<double> surface;  // the surface temperature type 3 is given
    std::optional<int> governing;   // its type
    bool stopped;
};

class AllCriteriaTest : public ::testing::TestWithParam<AllCase> {};

TEST_P(AllCriteriaTest, RunsEachCriterionThatAppliesAsItsTypeRuns) {
    const auto& c = GetParam();
    const PipeInputs pipe = WithStartScreen(c.pipe);
    const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, pipe);
    ASSERT_EQ(run.criteria.size(), 4u);
    std::vector<int> order;
    std::vector<int> applied;
    std::vector<CalcMessage> messages;
    for (const CriterionRun& got : run.criteria) {
        order.push_back(got.type);
        ASSERT_TRUE(got.air);
        if (!got.Applies()) {
            // A criterion that does not apply says why in its applicability and adds no message,
            // so it cannot be mistaken for one that stopped.
            EXPECT_TRUE(got.applicability.reason) << got.type;
            EXPECT_TRUE(got.outcome.messages.empty()) << got.type;
            continue;
        }
        applied.push_back(got.type);
        const CalcOutcome alone = RunAlone(got.type, pipe, c.surface, got.air->value);
        EXPECT_EQ(got.outcome.thickness, alone.thickness) << got.type;
        EXPECT_EQ(got.outcome.messages, alone.messages) << got.type;
        // The whole record is compared, so a value put in the wrong field shows even where the
        // thickness happens to agree.
        EXPECT_EQ(got.outcome.record, alone.record) << got.type;
        EXPECT_EQ(got.outcome.stopped, alone.stopped) << got.type;
        messages.insert(messages.end(), alone.messages.begin(), alone.messages.end());
    }
    // Condensation comes after the surface temperature, not by type number. The order counts:
    // Messages joins the texts in it, and the first of two equal thicknesses governs.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(applied, c.criteria);
    EXPECT_EQ(run.Messages(), messages);
    EXPECT_EQ(run.stopped, c.stopped);
    const CriterionRun* governing = run.Governing();
    EXPECT_EQ(governing ? std::optional<int>(governing->type) : std::nullopt, c.governing);
    EXPECT_EQ(run.thickness, governing ? governing->outcome.thickness : 0.0);
}

// A service zone left unset counts as one: the coolant of 150 is above the 60 recommended outdoors
// and would otherwise bring in the surface temperature.
PipeInputs OutOfServiceZone(PipeInputs pipe) {
    pipe.serviceZone = false;
    return pipe;
}

// Several cases sit on a limit: outdoors with a metal cover the surface temperature applies at 56
// but not at 55, and indoors the norms are skipped at 49. Air of 60 is hotter than the 45 asked of
// the surface, so type 3 stops and the norms do not govern in its place. Where every criterion
// stops, the coolant of 60 is above the surface's 35 but below the air of 80, so types 3 and 2
// apply and the norms do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllCriteriaTest,
    ::testing::Values(
        AllCase{"StartScreenNormsOverOutdoorSurface", Pipe({}), {1, 3}, 60, 1, false},
        AllCase{"OutdoorMetalCoverAtFiftyFive",
                Pipe({{InputId::Coolant, 56}}, false, true),
                {1, 3},
                55,
                1,
                false},
        AllCase{"OutdoorMetalCoolantAtTheLimitSkipsSurface",
                Pipe({{InputId::Coolant, 55}}, false, true),
                {1},
                {},
                1,
                false},
        AllCase{"OutOfTheServiceZoneSkipsSurface",
                OutOfServiceZone(Pipe({{InputId::Coolant, 150}})),
                {1},
                {},
                1,
                false},
        // At K = 1, where the norms need less than the surface.
        AllCase{"IndoorsHotCoolantSurfaceGoverns",
                Pipe({{InputId::Air, 40},
                      {InputId::Coolant, 110},
                      {InputId::Diameter, 57},
                      {InputId::LossK, 1}},
                     true),
                {1, 3},
                45,
                3,
                false},
        AllCase{"IndoorsCoolantOfHundredTakesThirtyFive",
                Pipe({{InputId::Coolant, 100}}, true),
                {1, 3},
                35,
                1,
                false},
        AllCase{"IndoorsNormsFromFifty", Pipe({{InputId::Coolant, 49}}, true), {3}, 35, 3, false},
        AllCase{"SurfaceStopsSoNothingGoverns",
                Pipe({{InputId::Air, 60}, {InputId::Coolant, 110}}, true),
                {1, 3},
                45,
                {},
                true},
        AllCase{"NormsAboveTheirTablesStopSoNothingGoverns",
                Pipe({{InputId::Air, 5}, {InputId::Coolant, 320}}),
                {1, 3},
                60,
                {},
                true},
        AllCase{"CondensationIndoors",
                Pipe({{InputId::Air, 25}, {InputId::Coolant, 10}, {InputId::Humidity, 80}}, true),
                {2},
                {},
                2,
                false},
        AllCase{"CondensationNotOutdoors",
                Pipe({{InputId::Air, 25}, {InputId::Coolant, 10}}, false),
                {},
                {},
                {},
                false},
        AllCase{"CondensationNegativeNeedsNothing",
                Pipe({{InputId::Air, 25}, {InputId::Coolant, 10}}, true),
                {2},
                {},
                {},
                false},
        AllCase{"FreezingOfColdWaterNotNormed",
                Pipe({{InputId::Air, -10}, {InputId::Coolant, 5}, {InputId::NoFlowHours, 5}}),
                {4},
                {},
                4,
                false},
        AllCase{"FreezingFromTheWaterGiven",
                Pipe({{InputId::Air, -10},
                      {InputId::Coolant, 5},
                      {InputId::Water, 15},
                      {InputId::NoFlowHours, 5}}),
                {4},
                {},
                4,
                false},
        // At K = 1, where the norms need less than the freezing.
        AllCase{"FreezingOverNormsSurfaceAtItsLimit",
                Pipe({{InputId::Air, -30},
                      {InputId::Coolant, 60},
                      {InputId::NoFlowHours, 20},
                      {InputId::Diameter, 57},
                      {InputId::LossK, 1}}),
                {1, 4},
                {},
                4,
                false},
        AllCase{"FreezingNeedsNoFlowHoursGiven",
                Pipe({{InputId::Air, -10}, {InputId::Coolant, 5}}),
                {},
                {},
                {},
                false},
        AllCase{"EveryCriterionStopped",
                Pipe({{InputId::Air, 80}, {InputId::Coolant, 60}}, true),
                {3, 2},
                35,
                {},
                true},
        AllCase{"CoolantAtAirTemperatureNeedsNothing",
                Pipe({{InputId::Coolant, 20}}),
                {},
                {},
                {},
                false}),
    [](const auto& info) { return info.param.name; });

// A medium below 0 °C: the norms apply and the program has no tables for
// them, so the norms stop with the inputs in their record and the pipe has
// no thickness, whatever condensation came to; the medium is not water.
TEST(AllCriteriaColdMedium, StopsAtTheNormsAndDoesNotFreeze) {
    // The pipe is indoors and the coolant of -40 is below the air of -5, so condensation applies.
    // The air is below zero and the no-flow hours are given, which leaves the medium as the reason
    // for freezing not to apply.
    const PipeRun run =
        RunPipeCalculation(Calculation::AllCriteria, Pipe({{InputId::Air, -5},
                                                           {InputId::Coolant, -40},
                                                           {InputId::Diameter, 57},
                                                           {InputId::Humidity, 20},
                                                           {InputId::NoFlowHours, 5}},
                                                          true));
    ASSERT_EQ(run.criteria.size(), 4u);
    const CriterionRun& norms = run.criteria[0];
    EXPECT_TRUE(norms.Applies());
    EXPECT_TRUE(norms.outcome.stopped);
    EXPECT_EQ(
        norms.outcome.MessageTexts(),
        std::vector<std::string>{"нормы для отрицательных температур в программе отсутствуют"});
    EXPECT_EQ(norms.outcome.resultLine, "Толщина тепловой изоляции = 0,0 мм");
    // Though the norms stopped, their record holds the inputs, with the diameter of 57 mm as 0.057
    // m.
    EXPECT_EQ(norms.outcome.record[AirTemp], -5.0);
    EXPECT_EQ(norms.outcome.record[CoolantTemp], -40.0);
    EXPECT_EQ(norms.outcome.record[PipeDiameter], 0.057);
    EXPECT_TRUE(run.criteria[2].Applies());
    EXPECT_FALSE(run.criteria[2].outcome.stopped);
    // Condensation, at place 2 in the order of the run, comes to a real thickness, but it does not
    // stand in for the norms: the pipe's own thickness below is 0.0.
    EXPECT_GT(run.criteria[2].outcome.thickness, 0.0);
    EXPECT_EQ(run.criteria[3].applicability, (Applicability{false, Inapplicable::NotWater}));
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.Governing(), nullptr);
    EXPECT_EQ(run.thickness, 0.0);
    EXPECT_FALSE(run.proposal.cylinder);
    EXPECT_FALSE(run.proposal.none);
    EXPECT_EQ(IncompleteNote(run),
              "Расчет не завершен: по нормам теплового потока: нормы для отрицательных "
              "температур в программе отсутствуют");
}

// Leaves the applicability at its default, which counts as applying, so that GoverningIndex takes
// the criterion into account.
CriterionRun Ran(int type, double thickness, bool stopped = false) {
    CriterionRun run;
    run.type = type;
    run.outcome.type = type;
    run.outcome.thickness = thickness;
    run.outcome.stopped = stopped;
    return run;
}

// Жердевка: mean of the year 6.4, of the heating period -2.8, mean maximum
// of the warmest month 27.9, coldest five days (0.92) -25.
constexpr int Zherdevka = 457;

struct AirCase {
    const char* name;
    PipeInputs pipe;
    int site;  // station id, 0 for none
    // Norms, surface temperature, condensation, freezing.
    std::vector<DesignAir> airs;
};

class CriterionAirTest : public ::testing::TestWithParam<AirCase> {};

TEST_P(CriterionAirTest, EachCriterionTakesTheFirstAirThatApplies) {
    const auto& c = GetParam();
    PipeInputs pipe = WithStartScreen(c.pipe, false);
    pipe.site = c.site ? FindStation(c.site) : nullptr;
    const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, pipe);
    std::vector<DesignAir> airs;
    for (const CriterionRun& criterion : run.criteria) {
        ASSERT_TRUE(criterion.air);
        airs.push_back(*criterion.air);
    }
    // The loop indexes the expected airs by the places of the run, so a different count has to end
    // the test first.
    ASSERT_EQ(airs.size(), c.airs.size());
    for (std::size_t i = 0; i < airs.size(); ++i) {
        EXPECT_EQ(airs[i].value, c.airs[i].value) << i;
        EXPECT_EQ(airs[i].source, c.airs[i].source) << i;
    }
}

// Changes the air of the norms alone: at Жердевка they take -2.8 in place of 6.4.
PipeInputs InHeatingSeason(PipeInputs pipe) {
    pipe.heatingSeason = true;
    return pipe;
}

constexpr auto Given = AirSource::Given;
constexpr auto FromSite = AirSource::Site;
constexpr auto Start = AirSource::Start;

// Each list follows the order of the run, so condensation is third. The air given for a criterion
// comes first, then the site's figure if the pipe is outdoors, then the pipe's own air, then the
// start value of 20. In the third case the norms thus take the site's 6.4 although the pipe gives
// -5, while condensation, which takes no figure from a site, keeps -5. Indoors the site drops out
// and all four take 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, CriterionAirTest,
    ::testing::Values(AirCase{"ThePipesAirForEveryCriterion",
                              Pipe({{InputId::Air, -5}}),
                              0,
                              {{-5, Given}, {-5, Given}, {-5, Given}, {-5, Given}}},
                      AirCase{"EachCriterionItsOwnAirOverThePipes",
                              Pipe({{InputId::Air, -5},
                                    {InputId::AirNorms, 6.4},
                                    {InputId::AirSurface, 25},
                                    {InputId::AirFreezing, -25}}),
                              0,
                              {{6.4, Given}, {25, Given}, {-5, Given}, {-25, Given}}},
                      AirCase{"TheSiteOutdoorsButNotForCondensation",
                              Pipe({{InputId::Air, -5}}),
                              Zherdevka,
                              {{6.4, FromSite}, {27.9, FromSite}, {-5, Given}, {-25, FromSite}}},
                      AirCase{"TheHeatingSeasonsMeanForTheNorms",
                              InHeatingSeason(Pipe({})),
                              Zherdevka,
                              {{-2.8, FromSite}, {27.9, FromSite}, {20, Start}, {-25, FromSite}}},
                      AirCase{"AnAirGivenForACriterionOverTheSite",
                              Pipe({{InputId::AirFreezing, -30}}),
                              Zherdevka,
                              {{6.4, FromSite}, {27.9, FromSite}, {20, Start}, {-30, Given}}},
                      AirCase{"IndoorsTheRoomsAirWhateverTheSite",
                              Pipe({{InputId::Air, 18}}, true),
                              Zherdevka,
                              {{18, Given}, {18, Given}, {18, Given}, {18, Given}}}),
    [](const auto& info) { return info.param.name; });

TEST(RunPipeCalculation, ASingleTypeOutdoorsTakesTheSitesFigureUnlessItsAirIsGiven) {
    PipeInputs pipe = Pipe({{InputId::Coolant, 95}, {InputId::Diameter, 219}});
    const ClimateStation* site = FindStation(Zherdevka);
    pipe.site = site;
    const PipeRun norms = RunPipeCalculation(Calculation::NormFlux, pipe);
    ASSERT_EQ(norms.criteria.size(), 1u);
    EXPECT_EQ(norms.criteria[0].air, (DesignAir{6.4, FromSite}));
    // Working all year, 8760 h: the table of over 5000 h, 47,8 W/m at DN 200 and 95 °C.
    EXPECT_EQ(norms.criteria[0].outcome.resultLine, "Толщина тепловой изоляции = 59,3 мм");
    EXPECT_EQ(norms.site, site);

    PipeInputs given = pipe;
    // For a single type the pipe's air wins over the site, the reverse of all criteria, where the
    // site's 6.4 wins over an air of -5. The colder air raises the thickness from 59,3 to 88,0 mm.
    given.values[InputId::Air] = -25;
    const PipeRun typed = RunPipeCalculation(Calculation::NormFlux, given);
    EXPECT_EQ(typed.criteria[0].air, (DesignAir{-25, Given}));
    EXPECT_EQ(typed.criteria[0].outcome.resultLine, "Толщина тепловой изоляции = 88,0 мм");

    // Condensation takes no air from a site, and in the list none stands in.
    const PipeRun condensation = RunPipeCalculation(Calculation::Condensation, pipe);
    // By all criteria the same blank gives condensation the start value of 20. Here it stays blank
    // and the message names it together with the humidity.
    EXPECT_EQ(condensation.criteria[0].air, std::nullopt);
    EXPECT_EQ(condensation.criteria[0].outcome.MessageTexts(),
              std::vector<std::string>{"не задано: температура воздуха и влажность воздуха"});
    // The channel takes the temperature of the ground and has no air among its inputs, so the site
    // gives it none.
    EXPECT_EQ(RunPipeCalculation(Calculation::Channel, pipe).criteria[0].air, std::nullopt);
}

CriterionRun NotApplied(int type) {
    CriterionRun run;
    run.type = type;
    run.applicability = {false, Inapplicable::NotNormed};
    return run;
}

struct ChoiceCase {
    const char* name;
    std::vector<CriterionRun> criteria;
    // A place in the list and not a type: in the case Largest, type 3 stands second and is
    // expected as 1.
    std::optional<std::size_t> governing;
};

class GoverningIndexTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GoverningIndexTest, LargestThicknessOfThoseThatAppliedFirstOnATieNoneAfterAStop) {
    EXPECT_EQ(GoverningIndex(GetParam().criteria), GetParam().governing);
}

// A stop leaves none whether the stopped criterion is the thicker, with 0.09, or has 0.0, since
// the thickness it asks for is not known. A tie at 0.03 goes to the first. A thickness has to be
// above zero to govern, so -0.002 and 0.0 give none.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoverningIndexTest,
    ::testing::Values(
        ChoiceCase{"NoneApplied", {}, {}},
        ChoiceCase{"Largest", {Ran(1, 0.02), Ran(3, 0.05), Ran(4, 0.01)}, 1},
        ChoiceCase{"FirstWinsATie", {Ran(1, 0.03), Ran(3, 0.03)}, 0},
        ChoiceCase{"AStoppedCriterionLeavesNone", {Ran(1, 0.09, true), Ran(4, 0.01)}, {}},
        ChoiceCase{
            "AStoppedCriterionThoughThinnerLeavesNone", {Ran(1, 0.05), Ran(4, 0.0, true)}, {}},
        ChoiceCase{"OneThatDoesNotApplyIsLeftOut", {NotApplied(1), Ran(3, 0.02)}, 1},
        ChoiceCase{"NothingAboveZero", {Ran(2, -0.002), Ran(4, 0.0)}, {}},
        ChoiceCase{"AllStopped", {Ran(1, 0.0, true), Ran(4, 0.0, true)}, {}}),
    [](const auto& info) { return info.param.name; });

struct SurfaceCase {
    const char* name;
    bool indoors;
    bool metal;
    double coolant;
    double expected;
};

class RecommendedSurfaceTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(RecommendedSurfaceTest, IsTheNumberTheScreenRecommends) {
    const auto& c = GetParam();
    const double t = RecommendedSurfaceTemp(c.indoors, c.metal, c.coolant);
    EXPECT_EQ(t, c.expected);
    // The hint takes its choices as 1 or 0 and returns finished text, so Text is needed to make
    // 45.0 appear as +45. This ties the number calculated with to the one the user is shown.
    EXPECT_EQ(SurfaceTempHint(c.indoors ? 1 : 0, c.metal ? 1 : 0, c.coolant),
              "Рекомендуется +" + Text(t) + "С");
}

// Indoors the coolant decides and the cover does not: 100 still gives 35, and 100.25 under a metal
// cover gives 45. Outdoors the cover decides, so a coolant of 20, cooler than the surface itself,
// still gives 60; whether the criterion applies is settled elsewhere.
INSTANTIATE_TEST_SUITE_P(Cases, RecommendedSurfaceTest,
                         ::testing::Values(SurfaceCase{"IndoorsHot", true, false, 150, 45},
                                           SurfaceCase{"IndoorsJustOverHundred", true, true, 100.25,
                                                       45},
                                           SurfaceCase{"IndoorsAtHundred", true, false, 100, 35},
                                           SurfaceCase{"OutdoorsMetal", false, true, 300, 55},
                                           SurfaceCase{"OutdoorsNonMetal", false, false, 20, 60}),
                         [](const auto& info) { return info.param.name; });

TEST(CalculationReads, AllCriteriaReadEveryInputOfTypesOneToFourButTheSurface) {
    std::vector<std::string_view> read;
    for (const InputSpec& input : InputTable()) {
        if (CalculationReads(Calculation::AllCriteria, input)) {
            read.push_back(input.name);
        }
    }
    // The names come in the order of InputTable, so a new or moved input that these types read
    // changes this list. The surface temperature is left out because it is worked out from place,
    // cover and coolant, and the channel's own inputs because type 5 is not one of the criteria.
    EXPECT_EQ(read, (std::vector<std::string_view>{
                        "air", "diameter", "coolant", "wall", "water", "no-flow-hours", "humidity",
                        "air-norms", "air-surface", "air-freezing", "coolant-norms",
                        "heating-hours", "loss-k", "location", "cover", "hours",
                        "region", "season", "service-zone", "supports"}));
}

TEST(RunPipeCalculation, ASingleTypeRunsAloneAndGovernsWithItsThickness) {
    PipeInputs pipe = Pipe({{InputId::Diameter, 159},
                            {InputId::Supply, 90},
                            {InputId::Return, 50},
                            {InputId::Ground, 5},
                            {InputId::GroundConductivity, 1.8},
                            {InputId::Depth, 2},
                            {InputId::Height, 0.555},
                            {InputId::Width, 0.555}});
    pipe.region = 2;
    const PipeRun run = RunPipeCalculation(Calculation::Channel, pipe);
    CalcInputs alone;
    alone.type = 5;
    // The channel takes its diameter in PairDiameter, where types 1 to 4 use PipeDiameter; both
    // are given in millimetres.
    alone.values = {{PairDiameter, 159},    {SupplyTemp, 90},          {ReturnTemp, 50},
                    {GroundTemp, 5},        {GroundConductivity, 1.8}, {ChannelDepth, 2},
                    {ChannelHeight, 0.555}, {ChannelWidth, 0.555}};
    alone.options.region = 2;
    // Nothing said of its hours: it works all year, 8760 h, over 5000.
    alone.options.over5000Hours = true;
    const CalcOutcome expected = RunCalculation(alone).outcome;
    ASSERT_EQ(run.criteria.size(), 1u);
    EXPECT_EQ(run.criteria[0].outcome.record, expected.record);
    EXPECT_EQ(run.Messages(), expected.messages);
    EXPECT_EQ(run.thickness, expected.thickness);
    ASSERT_NE(run.Governing(), nullptr);
    EXPECT_EQ(run.Governing()->type, 5);
}

// A row of the list calculates only from the values it holds: a blank its
// type needs is named, top down on its screen, and the row has no result.
TEST(RunPipeCalculation, ASingleTypeNamesTheBlanksItNeedsAndGivesNoResult) {
    // RunCalculation would fill these blanks from the start screen, and by all criteria missing
    // no-flow hours would mean that freezing does not apply. Here freezing itself was asked for,
    // so each blank is named instead.
    const PipeRun run = RunPipeCalculation(Calculation::Freezing,
                                           Pipe({{InputId::Air, -20}, {InputId::Diameter, 57}}));
    ASSERT_EQ(run.criteria.size(), 1u);
    EXPECT_EQ(run.criteria[0].outcome.MessageTexts(),
              std::vector<std::string>{
                  "не задано: толщина стенки, температура воды и время без движения воды"});
    // The stop is what marks the missing result, since a pipe that needs no insulation has a
    // thickness of 0.0 as well.
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.Governing(), nullptr);
    EXPECT_EQ(run.thickness, 0.0);
    EXPECT_FALSE(run.proposal.cylinder);
    EXPECT_EQ(run.criteria[0].outcome.resultLine, "Толщина тепловой изоляции = 0,0 мм");
}

struct BlankCase {
    const char* name;
    PipeInputs pipe;
    std::size_t criteria;  // how many ran
    const char* note;
};

class AllCriteriaBlankTest : public ::testing::TestWithParam<BlankCase> {};

// By all criteria no start value stands in: a blank that decides whether a
// criterion applies stops the pipe before any, one that a criterion reads
// stops that criterion, and the pipe is incomplete, never "not needed".
TEST_P(AllCriteriaBlankTest, NamesTheBlankAndIsIncomplete) {
    const auto& c = GetParam();
    const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, c.pipe);
    EXPECT_EQ(run.criteria.size(), c.criteria);
    EXPECT_TRUE(run.stopped);
    EXPECT_TRUE(run.AnyStopped());
    EXPECT_EQ(run.Governing(), nullptr);
    EXPECT_EQ(run.thickness, 0.0);
    EXPECT_FALSE(run.proposal.cylinder);
    EXPECT_FALSE(run.proposal.none);
    EXPECT_EQ(IncompleteNote(run), c.note);
}

// A new row is not said to be indoors, so a site would serve in place of the air; indoors the note
// asks for the room's air alone. In the last case the coolant of 5 is below the air of 20, so
// condensation applies and lacks its humidity. The applicability of each criterion could be
// settled there, so all four are listed, while the first two cases stop with none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllCriteriaBlankTest,
    ::testing::Values(
        BlankCase{"ANewRowOfBlankCells", Pipe({}), 0,
                  "Расчет не завершен: не задано: температура теплоносителя, диаметр трубы и "
                  "температура воздуха или пункт строительства"},
        BlankCase{"IndoorsTheRoomsAir",
                  Pipe({{InputId::Coolant, 150}, {InputId::Diameter, 108}}, true), 0,
                  "Расчет не завершен: не задано: температура воздуха в помещении"},
        BlankCase{"ColdWaterIndoorsWithoutHumidity",
                  Pipe({{InputId::Air, 20}, {InputId::Coolant, 5}, {InputId::Diameter, 57}}, true),
                  4, "Расчет не завершен: против конденсации: не задано: влажность воздуха"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
