#include "text/TraceText.h"

#include <gtest/gtest.h>

#include <string>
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
using testing::RunMethod;
using testing::SurfaceTempExample;

struct TracedCase {
    const char* name;
    CalcMethod method;
    std::vector<FieldValue> values;
    OptionChoices options;
};

class TracedMethodTest : public ::testing::TestWithParam<TracedCase> {};

MethodTrace TraceOf(const TracedCase& c) {
    MethodTrace trace;
    RunMethod(c.method, c.values, c.options, 0, {}, &trace);
    return trace;
}

TEST_P(TracedMethodTest, AFormulaNamesEveryTermPutIntoIt) {
    for (const TraceEntry& e : TraceOf(GetParam()).entries) {
        const StepText words = TextOf(e.step.id);
        if (e.isIteration || words.formula.empty()) {
            continue;
        }
        for (const TraceValue& term : e.step.terms) {
            const std::string symbol(TextOf(term.term).symbol);
            EXPECT_NE(words.formula.find("{" + symbol + "}"), std::string_view::npos)
                << words.caption << ": " << symbol;
        }
    }
}

TEST_P(TracedMethodTest, AnIterationHasAColumnForEveryFigureOfAPass) {
    int iterations = 0;
    for (const TraceEntry& e : TraceOf(GetParam()).entries) {
        if (!e.isIteration) {
            continue;
        }
        ++iterations;
        const IterationText& words = TextOf(e.iteration.id);
        EXPECT_EQ(words.columns.front(), "№");
        for (const TracePass& pass : e.iteration.passes) {
            EXPECT_EQ(pass.values.size(), words.columns.size()) << words.caption;
        }
    }
    EXPECT_GE(iterations, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TracedMethodTest,
    ::testing::Values(
        TracedCase{"NormsOutdoors", CalcNormFlux, NormsExample, {false, false, true}},
        TracedCase{
            "CondensationMetalCover", CalcCondensation, CondensationExample, {true, true, false}},
        TracedCase{"SurfaceTemperature", CalcSurfaceTemp, SurfaceTempExample, {true, false, false}},
        // A layer colder than the measured law takes the flat conductivity;
        // above the law the method refuses and traces no iteration.
        TracedCase{"SurfaceTemperatureBelowTheLaw",
                   CalcSurfaceTemp,
                   {{AirTemp, -30.0},
                    {CoolantTemp, 10.0},
                    {GivenSurfaceTemp, -20.0},
                    {PipeDiameter, 0.108}},
                   {true, false, false}},
        // The passes swing without converging; the bracket's halvings follow.
        TracedCase{"CondensationBracketed",
                   CalcCondensation,
                   {{AirTemp, 20.0}, {Humidity, 95.0}, {CoolantTemp, -60.0}, {PipeDiameter, 0.015}},
                   {true, false, false}},
        TracedCase{"Freezing", CalcFreezing, FreezingExample, {false, false, false}},
        TracedCase{"Channel", CalcChannel, ChannelExample, {false, false, false}}),
    [](const auto& info) { return info.param.name; });

struct TermCase {
    Term term;
    const char* symbol;
    const char* unit;
};

TEST(TermTextTest, GivesTheSymbolAndUnitTheProtocolStates) {
    const std::vector<TermCase> cases{
        {Term::SurfaceAlpha, "α", "Вт/(м²·°C)"},
        {Term::TableNorm, "q_т", "Вт/м"},
        {Term::RegionFactor, "K", ""},
        {Term::NominalBore, "d_у", "м"},
        {Term::LambdaSlope, "k", "Вт/(м·°C²)"},
        {Term::DewPoint, "t_р", "°C"},
        {Term::VapourPressure, "e", "мм рт. ст."},
        {Term::WallThickness, "δ_ст", "мм"},
        {Term::WaterDensity, "ρ_в", "кг/м³"},
        {Term::LatentHeat, "L", "Вт·ч/кг"},
        {Term::CoolingTerm, "X_1", "Вт·ч/(м·°C)"},
        {Term::WaterTemp, "t_0", "°C"},
        {Term::GroundResistance, "R_гр", "м·°C/Вт"},
        {Term::SupplyTemp, "t_1", "°C"},
    };
    for (const TermCase& c : cases) {
        EXPECT_EQ(TextOf(c.term).symbol, c.symbol) << c.symbol;
        EXPECT_EQ(TextOf(c.term).unit, c.unit) << c.symbol;
    }
}

TEST(StepTextTest, AFigureHasNoFormulaAndAFormulaItsCaption) {
    EXPECT_EQ(TextOf(StepId::TableNorm).caption,
              "Нормированная плотность теплового потока по таблице");
    EXPECT_TRUE(TextOf(StepId::TableNorm).formula.empty());
    EXPECT_EQ(TextOf(StepId::MeanTempIndoors).caption, "Средняя температура слоя изоляции");
    EXPECT_EQ(TextOf(StepId::MeanTempIndoors).formula, "({t_w} + 40) / 2");
    EXPECT_EQ(TextOf(StepId::MeanTempOutdoors).formula, "{t_w} / 2");
    EXPECT_EQ(TextOf(StepId::GroundResistance).formula,
              "(ln(3,5·{H} / {h}) + 0,25·ln({h} / {b})) / ((5,7 + 0,5·{b} / {h})·{λ_гр})");
}

}  // namespace
}  // namespace rezadiv
