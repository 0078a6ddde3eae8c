/*
 * Checks the trace a calculation can keep: the steps with the values they used, and the passes of
 * its iterations. RunTraced fills a record, runs a method with or without a trace and returns
 * record, result and trace together; small helpers then search the entries by quantity or by step
 * id. One case table serves two tests, one for the content of the trace and one showing that
 * keeping it leaves the results unchanged. Further tests cover a stopped method, the formula
 * chosen for a step and the table rows and columns a figure was read at.
 */
#include "engine/MethodTrace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"
#include "support/MethodRunner.h"
#include "support/WorkedExamples.h"

namespace rezadiv {
namespace {

using testing::CalcMethod;
using testing::ChannelExample;
using testing::CondensationExample;
using testing::FieldValue;
using testing::FreezingExample;
using testing::NormsExample;
using testing::SurfaceTempExample;

// Owns the trace, so pointers that StepOf returns into it stay valid as long as the run is kept in
// a variable.
struct TracedRun {
    CalcRecord record{};
    MethodResult result;
    MethodTrace trace;
};

TracedRun RunTraced(CalcMethod method, const std::vector<FieldValue>& values, OptionChoices options,
                    bool keep = true) {
    TracedRun run;
    for (const auto& v : values) {
        run.record[v.field] = v.value;
    }
    // A null trace is how a method is told to record nothing; run.trace then stays empty.
    run.result = method(run.record, options, keep ? &run.trace : nullptr);
    return run;
}

// What each entry finds: the quantity of a step, none for an iteration.
using Found = std::optional<Term>;
// Marks the place of an iteration in a list of quantities, so comparing such lists checks where
// the iteration stands among the steps as well as their order.
const Found Passes = std::nullopt;

std::vector<Found> Results(const MethodTrace& trace) {
    std::vector<Found> found;
    for (const TraceEntry& e : trace.entries) {
        found.push_back(e.isIteration ? Passes : Found(e.step.result.term));
    }
    return found;
}

// Gives the first step that finds the quantity, or null if there is none. Iterations are passed
// over, as they have no single result.
const TraceStep* StepOf(const MethodTrace& trace, Term term) {
    for (const TraceEntry& e : trace.entries) {
        if (!e.isIteration && e.step.result.term == term) {
            return &e.step;
        }
    }
    return nullptr;
}

// The columns of each iteration: the pass number first.
std::size_t ColumnCount(IterationId id) {
    // The other iterations here have the four columns of the diameter solver: pass number, e, D
    // and |D − e|.
    return id == IterationId::ChannelBalance ? 9 : 4;
}

struct Figure {
    Term term;
    double value;
    // Zero asks for an exact match, used for figures that are picked or follow without rounding.
    double tolerance;
};

struct TraceCase {
    const char* name;
    CalcMethod method;
    std::vector<FieldValue> values;
    OptionChoices options;
    // The whole expected trace in order: a step that is extra, absent or moved fails the case.
    std::vector<Found> found;
    std::vector<Figure> figures;
    // Passes of the channel's iteration; 0 for the diameter solver, which
    // is held to its stopping rule instead.
    int passes;
};

class MethodTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(MethodTraceTest, RecordsEveryStepWithTheValuesUsed) {
    const auto& c = GetParam();
    const TracedRun run = RunTraced(c.method, c.values, c.options);
    EXPECT_EQ(Results(run.trace), c.found);
    for (const Figure& f : c.figures) {
        const TraceStep* step = StepOf(run.trace, f.term);
        // ASSERT, since the next line reads through the pointer. The cast prints the enum as a
        // number, which a scoped enum does not do by itself.
        ASSERT_NE(step, nullptr) << static_cast<int>(f.term);
        EXPECT_NEAR(step->result.value, f.value, f.tolerance) << static_cast<int>(f.term);
    }
    // The thickness stated is the one the method stored, to the last bit.
    const TraceStep* thickness = StepOf(run.trace, Term::Thickness);
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->result.value, run.record[Thickness]);
    // Ends at the last iteration recorded, the one nearest the thickness step.
    const TraceIteration* last = nullptr;
    for (const TraceEntry& e : run.trace.entries) {
        if (e.isIteration) {
            last = &e.iteration;
        }
    }
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(last->passes.empty());
    const std::vector<double>& final = last->passes.back().values;
    EXPECT_EQ(final.size(), ColumnCount(last->id));
    // The channel's nine columns have another meaning, so its case checks the number of passes and
    // leaves before the column checks below, which fit the diameter solver.
    if (c.passes > 0) {
        EXPECT_EQ(static_cast<int>(last->passes.size()), c.passes);
        return;
    }
    // No. | e | D | |D − e|: it stops at the first pass within 0.00001 m,
    // and the thickness is worked from that pass's D.
    EXPECT_LE(final[3], 1e-5);
    // Leaves out the last pass. The earlier ones must all be above the limit; together with the
    // check before, this shows that the solver stopped neither early nor late.
    for (std::size_t i = 0; i + 1 < last->passes.size(); ++i) {
        EXPECT_GT(last->passes[i].values[3], 1e-5);
    }
    // The first term of the thickness step is the outer diameter. It is compared exactly, so a
    // value rounded for display or taken from another pass would fail.
    EXPECT_EQ(thickness->terms.front().value, final[2]);
}

// Runs the same case with and without a trace and compares the records exactly, so recording may
// not alter even the last bit of a stored figure.
TEST_P(MethodTraceTest, KeepingTheTraceChangesNothing) {
    const auto& c = GetParam();
    const TracedRun traced = RunTraced(c.method, c.values, c.options, true);
    const TracedRun plain = RunTraced(c.method, c.values, c.options, false);
    EXPECT_EQ(traced.record, plain.record);
    EXPECT_EQ(traced.result.thickness, plain.result.thickness);
    EXPECT_EQ(traced.result.stop, plain.result.stop);
    EXPECT_EQ(traced.result.warnings, plain.result.warnings);
    EXPECT_TRUE(plain.trace.entries.empty());
}

// The common end of the condensation and surface temperature traces: both terms of the diameter
// equation, its iteration, then the thickness.
const std::vector<Found> HeldSurfaceTail{Term::FirstTerm, Term::SecondTerm, Passes,
                                         Term::Thickness};

// Takes head by value and appends to that copy, so the shared tail can be used in several cases.
std::vector<Found> Then(std::vector<Found> head, const std::vector<Found>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Figures that can be followed by hand: the norm case has a mean temperature of 150 / 2 = 75 °C.
// In the condensation case 17.54 · 0.6 = 10.524 mm Hg, and between 10.52 at 12 °C and 11.23 at 13
// °C that gives a dew point of 12 + 0.004 / 0.71 = 12.0056 °C. The last number of a case is the
// channel's pass count.
INSTANTIATE_TEST_SUITE_P(
    Types, MethodTraceTest,
    ::testing::Values(
        TraceCase{
            "NormsOutdoors",
            CalcNormFlux,
            NormsExample,
            {false, false, true},
            {Term::SurfaceAlpha, Term::TableNorm, Term::RegionFactor, Term::Norm, Term::MeanTemp,
             Term::Lambda, Term::FirstTerm, Term::SecondTerm, Passes, Term::Thickness},
            {{Term::SurfaceAlpha, 29.0, 0.0},
             {Term::TableNorm, 50.0, 1e-12},
             {Term::RegionFactor, 1.0, 0.0},
             {Term::Norm, 50.0, 1e-12},
             {Term::MeanTemp, 75.0, 0.0},
             {Term::Lambda, 0.041, 1e-15},
             {Term::Thickness, 0.058564, 5e-7}},
            0},
        TraceCase{"CondensationMetalCover",
                  CalcCondensation,
                  CondensationExample,
                  {true, true, false},
                  Then({Term::SurfaceAlpha, Term::SaturationPressure, Term::VapourPressure,
                        Term::DewPoint, Term::Lambda},
                       HeldSurfaceTail),
                  {{Term::SurfaceAlpha, 5.0, 0.0},
                   {Term::SaturationPressure, 17.54, 1e-12},
                   {Term::VapourPressure, 10.524, 1e-12},
                   {Term::DewPoint, 12.0056, 1e-4},
                   {Term::Lambda, 0.04, 0.0},
                   {Term::Thickness, 0.00662, 5e-6}},
                  0},
        TraceCase{"SurfaceTemperature",
                  CalcSurfaceTemp,
                  SurfaceTempExample,
                  {true, false, false},
                  Then({Term::SurfaceAlpha, Term::MeanTemp, Term::Lambda}, HeldSurfaceTail),
                  {{Term::SurfaceAlpha, 11.0, 0.0},
                   {Term::MeanTemp, 97.5, 0.0},
                   {Term::Lambda, 0.0437, 1e-15},
                   {Term::Thickness, 0.01482, 5e-6}},
                  0},
        TraceCase{"Freezing",
                  CalcFreezing,
                  FreezingExample,
                  {false, false, false},
                  {Term::SurfaceAlpha, Term::Lambda, Term::InnerDiameter, Term::WaterArea,
                   Term::SteelArea, Term::HeatCapacity, Term::CoolingTerm, Term::FreezingTerm,
                   Term::Resistance, Term::FirstTerm, Term::SecondTerm, Passes, Term::Thickness},
                  {{Term::InnerDiameter, 0.098, 1e-15},
                   {Term::WaterArea, 0.00754296, 1e-8},
                   {Term::Lambda, 0.04, 0.0},
                   {Term::Thickness, 0.022576, 5e-7}},
                  0},
        TraceCase{"Channel",
                  CalcChannel,
                  ChannelExample,
                  {false, false, false},
                  {Term::ChannelAlpha, Term::TableNorm, Term::RegionFactor, Term::Norm,
                   Term::ChannelResistance, Term::GroundResistance, Passes, Term::Thickness},
                  {{Term::ChannelAlpha, 11.0, 0.0},
                   {Term::ChannelResistance, 0.052139, 1e-6},
                   {Term::Thickness, 0.029739, 5e-6}},
                  11}),
    [](const auto& info) { return info.param.name; });

// The norms outdoors over 5000 hours.
constexpr OptionChoices OutdoorsOver5000{false, false, true};

TEST(MethodTraceStopTest, AStoppedMethodRecordsWhatItWorkedUpToTheStop) {
    // A pipe beyond the norm's table: the surface coefficient was taken, the
    // norm could not be.
    const TracedRun run =
        RunTraced(CalcNormFlux, {{AirTemp, 5.0}, {PipeDiameter, 2.0}, {CoolantTemp, 150.0}},
                  OutdoorsOver5000);
    // The list has to match completely, so nothing may be recorded for the norm that could not be
    // read, nor for any step after it.
    EXPECT_EQ(Results(run.trace), std::vector<Found>{Term::SurfaceAlpha});
    EXPECT_TRUE(run.result.stop);
}

TEST(MethodTraceFormulaTest, TheConductivityNamesThePieceOfTheLaw) {
    const TracedRun run = RunTraced(CalcNormFlux, NormsExample, OutdoorsOver5000);
    const TraceStep* lambda = StepOf(run.trace, Term::Lambda);
    ASSERT_NE(lambda, nullptr);
    EXPECT_EQ(lambda->id, StepId::ConductivityOnPiece);
    // ASSERT, because the indexes below need all four terms.
    ASSERT_EQ(lambda->terms.size(), 4u);
    EXPECT_EQ(lambda->terms[0].value, 0.038);
    EXPECT_EQ(lambda->terms[1].value, 0.00012);
    EXPECT_EQ(lambda->terms[3].value, 50.0);
}

// K of the supports stands in the first term where it is not 1:
// a = ln 0,108 + 2π·0,041·1,2·(150 − 5) / 50; a pipe without supports keeps
// the term without it.
TEST(MethodTraceFormulaTest, TheSupportsStandInTheFirstTerm) {
    // A copy of the constant options in which just the loss factor differs, so a changed first
    // term comes from the supports alone.
    OptionChoices supports = OutdoorsOver5000;
    supports.lossFactor = 1.2;
    const TracedRun run = RunTraced(CalcNormFlux, NormsExample, supports);
    const TraceStep* k = StepOf(run.trace, Term::LossFactor);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->id, StepId::LossFactor);
    EXPECT_EQ(k->result.value, 1.2);
    const TraceStep* a = StepOf(run.trace, Term::FirstTerm);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, StepId::NormFluxFirstTermWithLosses);
    ASSERT_EQ(a->terms.size(), 6u);
    EXPECT_EQ(a->terms[2].term, Term::LossFactor);
    // In numbers: −2.225624 + 0.896485 = −1.329139. Without the factor the second part would be
    // 0.747071.
    EXPECT_NEAR(a->result.value, -1.3291392, 1e-7);

    const TracedRun bare = RunTraced(CalcNormFlux, NormsExample, OutdoorsOver5000);
    // Without supports the step is absent altogether, not recorded with a factor of 1, and the
    // first term uses its shorter formula.
    EXPECT_EQ(StepOf(bare.trace, Term::LossFactor), nullptr);
    EXPECT_EQ(StepOf(bare.trace, Term::FirstTerm)->id, StepId::NormFluxFirstTerm);
}

// The channel's pipes meet the norm with their supports: 39 W/m (DN 100 at
// 65 °C, up to 5000 h) over K = 1,15 is 33,913 W/m without them.
TEST(MethodTraceFormulaTest, TheChannelStatesTheNormWithoutTheSupportsLosses) {
    OptionChoices supports;
    supports.lossFactor = 1.15;
    const TracedRun run = RunTraced(CalcChannel, ChannelExample, supports);
    // This step appears because a factor is set; the channel case in the table above has none and
    // its trace goes from the norm straight to the resistances.
    const TraceStep* net = StepOf(run.trace, Term::NetNorm);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->id, StepId::ChannelNetNorm);
    EXPECT_NEAR(net->result.value, 33.913043, 1e-6);
}

}  // namespace
}  // namespace rezadiv

namespace rezadiv {
namespace {

// The span a step of the trace was read at, or none.
std::optional<TableSpan> SpanOf(const MethodTrace& trace, StepId id) {
    for (const TraceEntry& entry : trace.entries) {
        if (!entry.isIteration && entry.step.id == id) {
            // Empty when the step was not read from a table; the end of the function gives the
            // same answer when no step has the id.
            return entry.span;
        }
    }
    return std::nullopt;
}

// A span holds the two rows and then the two columns around the value read. An exact hit repeats
// the same figure: a 0.1 m pipe at 150 °C gives 0.1 to 0.1 and 150 to 150, so unequal ends mean
// interpolation.
TEST(MethodTraceSpanTest, AFigureFromATableKeepsTheRowsAndColumnsItWasReadAt) {
    const OptionChoices outdoors{false, false, true};
    const MethodTrace norms = RunTraced(CalcNormFlux, NormsExample, outdoors).trace;
    EXPECT_EQ(SpanOf(norms, StepId::TableNorm), (TableSpan{0.1, 0.1, 150.0, 150.0}));
    // The surface coefficient is a recorded step of this run too, but it has no table position to
    // report.
    EXPECT_EQ(SpanOf(norms, StepId::SurfaceAlpha), std::nullopt);
    const MethodTrace channel = RunTraced(CalcChannel, ChannelExample, {}).trace;
    EXPECT_EQ(SpanOf(channel, StepId::ChannelTableNorm), (TableSpan{0.1, 0.1, 65.0, 65.0}));
    // 17,54 mm Hg at 20 °C and 60 %: 10,524 lies between 10,52 and 11,23.
    const MethodTrace wet =
        RunTraced(CalcCondensation, CondensationExample, {true, false, false}).trace;
    // Both vapour figures have 1 to 1 as their rows and the looked-up value in the columns. The
    // pressure is found from the temperature, the dew point from the pressure, so the first span
    // is in °C and the second in mm Hg.
    EXPECT_EQ(SpanOf(wet, StepId::SaturationPressure), (TableSpan{1.0, 1.0, 20.0, 20.0}));
    EXPECT_EQ(SpanOf(wet, StepId::DewPoint), (TableSpan{1.0, 1.0, 10.52, 11.23}));
}

}  // namespace
}  // namespace rezadiv
