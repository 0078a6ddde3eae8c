/*
 * Checks how a pipe is run through one calculation or through every criterion that applies, and
 * how the governing one is chosen. For whole pipes the expected figures are not written down:
 * RunAlone feeds the same values to RunCalculation one type at a time, and the combined run must
 * match it in thickness, record, messages and stop flag. The choice itself is tested apart on
 * hand-made runs, where ties and stops are easy to set up. The remaining tests tie the recommended
 * surface temperature to the hint on the screen and pin which inputs are read.
 */
#include "workspace/Governing.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "workspace/CalcScreen.h"

namespace rezadiv {
namespace {

using Values = std::map<std::string, double, std::less<>>;

// An empty option means "not given", which is kept apart from false. The working hours and the
// region stay unset here; a test that needs them sets them on the result.
PipeInputs Pipe(Values values, std::optional<bool> indoors = {}, std::optional<bool> metal = {}) {
    PipeInputs inputs;
    inputs.values = std::move(values);
    inputs.indoors = indoors;
    inputs.metalCover = metal;
    return inputs;
}

// The fields of types 1 to 4 that each named value goes into, written out
// here on their own so that a wrong mapping in the code shows.
const std::map<std::string, int, std::less<>> CriterionFields{
    {"air", AirTemp},
    {"diameter", PipeDiameter},
    {"coolant", CoolantTemp},
    {"humidity", Humidity},
    {"wall", WallThickness},
    {"water", WaterTemp},
    {"no-flow-hours", NoFlowHours},
};

// Writes the shortest form that reads back as the same number, so 45 gives "45" without a decimal
// part, as the hint has it.
std::string Text(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The single calculation of a type as the user would ask for it on its screen.
CalcOutcome RunAlone(int type, const PipeInputs& pipe, std::optional<double> surface) {
    CalcInputs in;
    in.type = type;
    // Lists what each type reads, so a value meant for another criterion is not passed on. Type 3
    // has no surface entry because its temperature comes from the test case. A type outside 1 to 4
    // makes at() throw.
    const std::map<int, std::vector<std::string>> reads{
        {1, {"air", "diameter", "coolant"}},
        {2, {"air", "diameter", "coolant", "humidity"}},
        {3, {"air", "diameter", "coolant"}},
        {4, {"air", "diameter", "wall", "water", "no-flow-hours"}},
    };
    for (const auto& name : reads.at(type)) {
        // A name the pipe does not give is skipped, which leaves that field at the type's starting
        // value.
        if (const auto it = pipe.values.find(name); it != pipe.values.end()) {
            in.values[CriterionFields.at(name)] = it->second;
        }
    }
    if (type == 3) {
        // Read without a test for empty: a case that lists type 3 among its criteria has to give a
        // surface temperature.
        in.values[GivenSurfaceTemp] = *surface;
    }
    // Location and cover go to types 1 to 3 only; freezing is run without them. Options not given
    // count as outdoors and non-metal.
    if (type <= 3) {
        in.options.indoors = pipe.indoors.value_or(false);
        in.options.metalCover = pipe.metalCover.value_or(false);
    }
    // Only the heat flux norms are given the working hours and the region; when not given they
    // become false and region 0.
    if (type == 1) {
        in.options.over5000Hours = pipe.over5000Hours.value_or(false);
        in.options.region = pipe.region.value_or(0);
    }
    return RunCalculation(in).outcome;
}

struct AllCase {
    const char* name;
    PipeInputs pipe;
    // The order is part of the expectation and is not simply by number: EveryCriterionStopped
    // wants type 3 before type 2.
    std::vector<int> criteria;      // the types that apply, in order
    std::optional<double> surface;  // the surface temperature type 3 is given
    // Empty when no criterion asks for insulation, whether because none applied, they stopped, or
    // the thickness was not above zero.
    std::optional<int> governing;   // its type
    // True only where criteria applied and every one of them stopped. With no criterion at all, or
    // with one that ran and needs nothing, it is false.
    bool stopped;
};

class AllCriteriaTest : public ::testing::TestWithParam<AllCase> {};

TEST_P(AllCriteriaTest, RunsEachCriterionThatAppliesAsItsTypeRuns) {
    const auto& c = GetParam();
    const PipeRun run = RunPipeCalculation(AllCriteria, c.pipe);
    // Has to end the test on a mismatch, because the loop below indexes the run by the length of
    // the expected list.
    ASSERT_EQ(run.criteria.size(), c.criteria.size());
    std::vector<CalcMessage> messages;
    for (std::size_t i = 0; i < c.criteria.size(); ++i) {
        const CriterionRun& got = run.criteria[i];
        // Also fatal: the type found here selects the calculation to compare with, so going on
        // with a wrong one would only add misleading failures.
        ASSERT_EQ(got.type, c.criteria[i]);
        const CalcOutcome alone = RunAlone(got.type, c.pipe, c.surface);
        // Exact equality of doubles is intended. Both sides should pass identical inputs to the
        // same calculation, so even a tiny difference points to a wrong input or option.
        EXPECT_EQ(got.outcome.thickness, alone.thickness) << got.type;
        EXPECT_EQ(got.outcome.messages, alone.messages) << got.type;
        EXPECT_EQ(got.outcome.record, alone.record) << got.type;
        EXPECT_EQ(got.outcome.stopped, alone.stopped) << got.type;
        // Builds the expected list in the order of the criteria, including messages of criteria
        // that stopped or do not govern.
        messages.insert(messages.end(), alone.messages.begin(), alone.messages.end());
    }
    EXPECT_EQ(run.Messages(), messages);
    EXPECT_EQ(run.stopped, c.stopped);
    // Null when nothing governs; the thickness of the whole run must then be exactly zero.
    const CriterionRun* governing = run.Governing();
    EXPECT_EQ(governing ? std::optional<int>(governing->type) : std::nullopt, c.governing);
    EXPECT_EQ(run.thickness, governing ? governing->outcome.thickness : 0.0);
}

// Several cases sit on a limit. Type 3 applies only when the coolant is hotter than the
// recommended surface: under outdoor metal the limit is 55, so 56 runs it and 55 skips it, and
// under an outdoor non-metal cover a coolant of 60 skips it too. Freezing joins only when the
// no-flow hours are given. In SurfaceStopsNormsStillGovern one criterion stops and the other still
// decides, so the run as a whole is not stopped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllCriteriaTest,
    ::testing::Values(
        AllCase{"StartScreenNormsOverOutdoorSurface", Pipe({}), {1, 3}, 60, 1, false},
        AllCase{"OutdoorMetalCoverAtFiftyFive",
                Pipe({{"coolant", 56}}, false, true),
                {1, 3},
                55,
                1,
                false},
        AllCase{"OutdoorMetalCoolantAtTheLimitSkipsSurface",
                Pipe({{"coolant", 55}}, false, true),
                {1},
                {},
                1,
                false},
        AllCase{"IndoorsHotCoolantSurfaceGoverns",
                Pipe({{"air", 40}, {"coolant", 110}, {"diameter", 57}}, true),
                {1, 3},
                45,
                3,
                false},
        AllCase{"IndoorsCoolantOfHundredTakesThirtyFive",
                Pipe({{"coolant", 100}}, true),
                {1, 3},
                35,
                1,
                false},
        AllCase{"SurfaceStopsNormsStillGovern",
                Pipe({{"air", 60}, {"coolant", 110}}, true),
                {1, 3},
                45,
                1,
                false},
        AllCase{"CondensationIndoors",
                Pipe({{"air", 25}, {"coolant", 10}, {"humidity", 80}}, true),
                {2},
                {},
                2,
                false},
        AllCase{"CondensationNotOutdoors",
                Pipe({{"air", 25}, {"coolant", 10}}, false),
                {},
                {},
                {},
                false},
        AllCase{"CondensationNegativeNeedsNothing",
                Pipe({{"air", 25}, {"coolant", 10}}, true),
                {2},
                {},
                {},
                false},
        AllCase{"FreezingWithNoFlowHoursOverStoppedNorms",
                Pipe({{"air", -10}, {"coolant", 5}, {"no-flow-hours", 5}}),
                {1, 4},
                {},
                4,
                false},
        AllCase{"FreezingOverNormsSurfaceAtItsLimit",
                Pipe({{"air", -30}, {"coolant", 60}, {"no-flow-hours", 20}, {"diameter", 57}}),
                {1, 4},
                {},
                4,
                false},
        AllCase{"FreezingNeedsNoFlowHoursGiven",
                Pipe({{"air", -10}, {"coolant", 5}}),
                {1},
                {},
                {},
                true},
        AllCase{"EveryCriterionStopped",
                Pipe({{"air", 80}, {"coolant", 60}}, true),
                {3, 2},
                35,
                {},
                true},
        AllCase{"CoolantAtAirTemperatureNeedsNothing", Pipe({{"coolant", 20}}), {}, {}, {}, false}),
    [](const auto& info) { return info.param.name; });

// Fills only what the choice depends on, so thickness and stop flag can be combined freely, even
// as a stopped run with a large thickness. Thickness is in metres.
CriterionRun Ran(int type, double thickness, bool stopped = false) {
    CriterionRun run;
    run.type = type;
    run.outcome.type = type;
    run.outcome.thickness = thickness;
    run.outcome.stopped = stopped;
    return run;
}

struct ChoiceCase {
    const char* name;
    std::vector<CriterionRun> criteria;
    // A position in the list, not a type number: 1 in the case Largest means the second entry,
    // which is type 3.
    std::optional<std::size_t> governing;
};

class GoverningIndexTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GoverningIndexTest, LargestThicknessOfThoseThatRanFirstOnATie) {
    EXPECT_EQ(GoverningIndex(GetParam().criteria), GetParam().governing);
}

// A candidate must have run to its end and have a thickness above zero; -0.002 and 0.0 both give
// no choice. With 0.03 twice, index 0 stays chosen, so a later run replaces the earlier one only
// when strictly thicker.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoverningIndexTest,
    ::testing::Values(ChoiceCase{"NoneApplied", {}, {}},
                      ChoiceCase{"Largest", {Ran(1, 0.02), Ran(3, 0.05), Ran(4, 0.01)}, 1},
                      ChoiceCase{"FirstWinsATie", {Ran(1, 0.03), Ran(3, 0.03)}, 0},
                      ChoiceCase{
                          "StoppedIgnoredThoughLarger", {Ran(1, 0.09, true), Ran(4, 0.01)}, 1},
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
    // The hint takes its switches as 1 and 0. Building the expected text from the computed number
    // makes the test fail if the screen and the calculation ever recommend different temperatures.
    EXPECT_EQ(SurfaceTempHint(c.indoors ? 1 : 0, c.metal ? 1 : 0, c.coolant),
              "Рекомендуется +" + Text(t) + "С");
}

// 100.25 and 100 lie on the two sides of the indoor limit: just above it the answer is 45, at it
// 35. The case just above also has a metal cover and still gives 45, so the cover does not bring
// in the outdoor 55.
INSTANTIATE_TEST_SUITE_P(Cases, RecommendedSurfaceTest,
                         ::testing::Values(SurfaceCase{"IndoorsHot", true, false, 150, 45},
                                           SurfaceCase{"IndoorsJustOverHundred", true, true, 100.25,
                                                       45},
                                           SurfaceCase{"IndoorsAtHundred", true, false, 100, 35},
                                           SurfaceCase{"OutdoorsMetal", false, true, 300, 55},
                                           SurfaceCase{"OutdoorsNonMetal", false, false, 20, 60}),
                         [](const auto& info) { return info.param.name; });

// The expected names stand in the order of the input table, so reordering the table changes this
// list as well. The surface temperature is left out because the combined run takes the recommended
// one.
TEST(CalculationReads, AllCriteriaReadEveryInputOfTypesOneToFourButTheSurface) {
    std::vector<std::string_view> read;
    for (const InputSpec& input : InputTable()) {
        if (CalculationReads(AllCriteria, input)) {
            read.push_back(input.name);
        }
    }
    EXPECT_EQ(read, (std::vector<std::string_view>{"air", "diameter", "coolant", "wall", "water",
                                                   "no-flow-hours", "humidity", "location", "cover",
                                                   "hours", "region"}));
}

TEST(RunPipeCalculation, ASingleTypeRunsAloneAndGovernsWithItsThickness) {
    PipeInputs pipe = Pipe({{"diameter", 159}, {"supply", 90}});
    pipe.region = 2;
    const PipeRun run = RunPipeCalculation(5, pipe);
    CalcInputs alone;
    alone.type = 5;
    // The named value "diameter" has to land in the pair diameter for a channel, while types 1 to
    // 4 put the same name into the pipe diameter.
    alone.values = {{PairDiameter, 159}, {SupplyTemp, 90}};
    alone.options.region = 2;
    const CalcOutcome expected = RunCalculation(alone).outcome;
    ASSERT_EQ(run.criteria.size(), 1u);
    EXPECT_EQ(run.criteria[0].outcome.record, expected.record);
    EXPECT_EQ(run.Messages(), expected.messages);
    EXPECT_EQ(run.thickness, expected.thickness);
    // Must be fatal, since the next line reads through the pointer.
    ASSERT_NE(run.Governing(), nullptr);
    EXPECT_EQ(run.Governing()->type, 5);
}

}  // namespace
}  // namespace rezadiv
