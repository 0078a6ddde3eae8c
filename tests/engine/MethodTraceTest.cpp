#include "engine/MethodTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"
#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::CalcMethod;
using testing::FieldValue;

struct TracedRun {
    CalcRecord record{};
    MethodResult result;
    MethodTrace trace;
};

TracedRun RunTraced(CalcMethod method, const std::vector<FieldValue>& values,
                    OptionChoices options, bool keep = true) {
    TracedRun run;
    for (const auto& v : values) {
        run.record[v.field] = v.value;
    }
    run.result = method(run.record, options, keep ? &run.trace : nullptr);
    return run;
}

// "λ" for a step, "[]" for an iteration.
std::vector<std::string> Symbols(const MethodTrace& trace) {
    std::vector<std::string> symbols;
    for (const TraceEntry& e : trace.entries) {
        symbols.emplace_back(e.isIteration ? "[]" : std::string(e.step.result.symbol));
    }
    return symbols;
}

const TraceStep* StepOf(const MethodTrace& trace, std::string_view symbol) {
    for (const TraceEntry& e : trace.entries) {
        if (!e.isIteration && e.step.result.symbol == symbol) {
            return &e.step;
        }
    }
    return nullptr;
}

struct Figure {
    const char* symbol;
    double value;
    double tolerance;
};

struct TraceCase {
    const char* name;
    CalcMethod method;
    std::vector<FieldValue> values;
    OptionChoices options;
    std::vector<std::string> symbols;
    std::vector<Figure> figures;
    // Passes of the channel's iteration; 0 for the diameter solver, which
    // is held to its stopping rule instead.
    int passes;
};

class MethodTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(MethodTraceTest, RecordsEveryStepWithTheValuesUsed) {
    const auto& c = GetParam();
    const TracedRun run = RunTraced(c.method, c.values, c.options);
    EXPECT_EQ(Symbols(run.trace), c.symbols);
    for (const Figure& f : c.figures) {
        const TraceStep* step = StepOf(run.trace, f.symbol);
        ASSERT_NE(step, nullptr) << f.symbol;
        EXPECT_NEAR(step->result.value, f.value, f.tolerance) << f.symbol;
    }
    // The thickness stated is the one the method stored, to the last bit.
    const TraceStep* thickness = StepOf(run.trace, "δ");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->result.value, run.record[Thickness]);
    const TraceIteration* last = nullptr;
    for (const TraceEntry& e : run.trace.entries) {
        if (e.isIteration) {
            last = &e.iteration;
        }
    }
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(last->passes.empty());
    const std::vector<double>& final = last->passes.back().values;
    EXPECT_EQ(final.size(), last->columns.size());
    if (c.passes > 0) {
        EXPECT_EQ(static_cast<int>(last->passes.size()), c.passes);
        return;
    }
    // No. | e | D | |D − e|: it stops at the first pass within 0.00001 m,
    // and the thickness is worked from that pass's D.
    EXPECT_LE(final[3], 1e-5);
    for (std::size_t i = 0; i + 1 < last->passes.size(); ++i) {
        EXPECT_GT(last->passes[i].values[3], 1e-5);
    }
    EXPECT_EQ(thickness->terms.front().value, final[2]);
}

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

TEST_P(MethodTraceTest, AFormulaNamesEveryTermPutIntoIt) {
    const auto& c = GetParam();
    const TracedRun run = RunTraced(c.method, c.values, c.options);
    for (const TraceEntry& e : run.trace.entries) {
        if (e.isIteration || e.step.formula.empty()) {
            continue;
        }
        for (const TraceValue& term : e.step.terms) {
            EXPECT_NE(e.step.formula.find("{" + std::string(term.symbol) + "}"),
                      std::string_view::npos)
                << e.step.caption << ": " << term.symbol;
        }
    }
}

const std::vector<std::string> HeldSurfaceTail{"a", "b", "[]", "δ"};

std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Types, MethodTraceTest,
    ::testing::Values(
        TraceCase{"NormsOutdoors",
                  CalcNormFlux,
                  {{AirTemp, 5.0}, {PipeDiameter, 0.108}, {CoolantTemp, 150.0}},
                  {false, false, true},
                  {"α", "q_т", "K", "q_н", "t_m", "λ", "a", "b", "[]", "δ"},
                  {{"α", 29.0, 0.0},
                   {"q_т", 50.0, 1e-12},
                   {"K", 1.0, 0.0},
                   {"q_н", 50.0, 1e-12},
                   {"t_m", 75.0, 0.0},
                   {"λ", 0.041, 1e-15},
                   {"δ", 0.058564, 5e-7}},
                  0},
        TraceCase{"CondensationMetalCover",
                  CalcCondensation,
                  {{AirTemp, 20.0}, {Humidity, 60.0}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}},
                  {true, true, false},
                  Then({"α", "E", "e", "t_р", "λ"}, HeldSurfaceTail),
                  {{"α", 5.0, 0.0},
                   {"E", 17.54, 1e-12},
                   {"e", 10.524, 1e-12},
                   {"t_р", 12.0056, 1e-4},
                   {"λ", 0.04, 0.0},
                   {"δ", 0.00662, 5e-6}},
                  0},
        TraceCase{"SurfaceTemperature",
                  CalcSurfaceTemp,
                  {{AirTemp, 20.0},
                   {CoolantTemp, 150.0},
                   {GivenSurfaceTemp, 45.0},
                   {PipeDiameter, 0.108}},
                  {true, false, false},
                  Then({"α", "t_m", "λ"}, HeldSurfaceTail),
                  {{"α", 11.0, 0.0}, {"t_m", 97.5, 0.0}, {"λ", 0.0437, 1e-15}, {"δ", 0.01482, 5e-6}},
                  0},
        TraceCase{"Freezing",
                  CalcFreezing,
                  {{AirTemp, -20.0},
                   {PipeDiameter, 0.108},
                   {WallThickness, 5.0},
                   {WaterTemp, 20.0},
                   {NoFlowHours, 20.0}},
                  {false, false, false},
                  {"α", "λ", "d_в", "F_в", "F_ст", "C", "X_1", "X_2", "R", "a", "b", "[]", "δ"},
                  {{"d_в", 0.098, 1e-15},
                   {"F_в", 0.00754296, 1e-8},
                   {"λ", 0.04, 0.0},
                   {"δ", 0.022576, 5e-7}},
                  0},
        TraceCase{"Channel",
                  CalcChannel,
                  {{GroundTemp, 5.0},
                   {GroundConductivity, 1.8},
                   {ChannelDepth, 2.0},
                   {ChannelHeight, 0.555},
                   {ChannelWidth, 0.555},
                   {PairDiameter, 0.108},
                   {SupplyTemp, 65.0},
                   {ReturnTemp, 50.0}},
                  {false, false, false},
                  {"α_к", "q_т", "K", "q_н", "R_к", "R_гр", "[]", "δ"},
                  {{"α_к", 11.0, 0.0}, {"R_к", 0.052139, 1e-6}, {"δ", 0.029739, 5e-6}},
                  11}),
    [](const auto& info) { return info.param.name; });

// The norms outdoors over 5000 hours: a pipe of 108 mm at 150 °C in air of 5 °C.
const std::vector<FieldValue> NormsOutdoors{
    {AirTemp, 5.0}, {PipeDiameter, 0.108}, {CoolantTemp, 150.0}};
constexpr OptionChoices OutdoorsOver5000{false, false, true};

TEST(MethodTraceStopTest, AStoppedMethodRecordsWhatItWorkedUpToTheStop) {
    // A pipe beyond the norm's table: the surface coefficient was taken, the
    // norm could not be.
    const TracedRun run = RunTraced(
        CalcNormFlux, {{AirTemp, 5.0}, {PipeDiameter, 2.0}, {CoolantTemp, 150.0}}, OutdoorsOver5000);
    EXPECT_EQ(Symbols(run.trace), std::vector<std::string>{"α"});
    EXPECT_TRUE(run.result.stop);
}

TEST(MethodTraceFormulaTest, TheConductivityNamesThePieceOfTheLaw) {
    const TracedRun run = RunTraced(CalcNormFlux, NormsOutdoors, OutdoorsOver5000);
    const TraceStep* lambda = StepOf(run.trace, "λ");
    ASSERT_NE(lambda, nullptr);
    EXPECT_EQ(lambda->formula, "{λ_0} + {k}·({t_m} − {t_0})");
    ASSERT_EQ(lambda->terms.size(), 4u);
    EXPECT_EQ(lambda->terms[0].value, 0.038);
    EXPECT_EQ(lambda->terms[1].value, 0.00012);
    EXPECT_EQ(lambda->terms[3].value, 50.0);
}

}  // namespace
}  // namespace rezadiv
