/*
 * Checks the words of the calculation trace, partly against traces of real runs. TraceOf runs the
 * method of a TracedCase with a MethodTrace attached, and the parameterised tests look up the text
 * of each entry with TextOf: a step's terms must appear in its formula, and the passes of an
 * iteration must fill its columns. The remaining tests run no method and check symbols, units,
 * formulas and balances directly.
 */
#include "text/TraceText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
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
    // RunMethod overwrites the region in these options with its own argument, which TraceOf gives
    // as 0.
    OptionChoices options;
};

class TracedMethodTest : public ::testing::TestWithParam<TracedCase> {};

// The returned MethodRun is dropped, so a method that stops is not reported here; the tests see
// just the entries it traced up to that point.
MethodTrace TraceOf(const TracedCase& c) {
    MethodTrace trace;
    RunMethod(c.method, c.values, c.options, 0, {}, &trace);
    return trace;
}

TEST_P(TracedMethodTest, AFormulaNamesEveryTermPutIntoIt) {
    for (const TraceEntry& e : TraceOf(GetParam()).entries) {
        const StepText words = TextOf(e.step.id);
        // An iteration has its texts checked in the next test, and a step without a formula has
        // nothing to search.
        if (e.isIteration || words.formula.empty()) {
            continue;
        }
        for (const TraceValue& term : e.step.terms) {
            const std::string symbol(TextOf(term.term).symbol);
            // The outer braces are part of the search. Without them the symbol K would also be
            // found inside K_{р}, and a formula that lacks K could pass.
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
        // The first column is the number of the pass. The size check below counts it too, so each
        // pass must hold a value for that column besides its computed figures.
        EXPECT_EQ(words.columns.front(), "№");
        for (const TracePass& pass : e.iteration.passes) {
            EXPECT_EQ(pass.values.size(), words.columns.size()) << words.caption;
        }
    }
    // Without this, a method that stopped before its first pass would succeed, because the loop
    // would have checked nothing. It also means that a new case must use inputs that reach an
    // iteration.
    EXPECT_GE(iterations, 1);
}

// Five cases take the shared worked examples, so a change to those inputs also changes what is
// traced here. The two with values of their own steer a method onto a path that needs special
// inputs. The options are positional flags, so their order must follow the members of
// OptionChoices.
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

// A sample of the terms, not the whole enum. In a symbol, _{…} holds the subscript, and an empty
// unit marks a plain factor such as K.
TEST(TermTextTest, GivesTheSymbolAndUnitTheProtocolStates) {
    const std::vector<TermCase> cases{
        {Term::SurfaceAlpha, "α", "Вт/(м²·°C)"},
        {Term::TableNorm, "q_{т}", "Вт/м"},
        {Term::RegionFactor, "K_{р}", ""},
        {Term::LossFactor, "K", ""},
        {Term::NominalBore, "d_{у}", "м"},
        {Term::LambdaSlope, "k_{λ}", "Вт/(м·°C²)"},
        {Term::LambdaIntercept, "λ_{0}", "Вт/(м·°C)"},
        {Term::PieceStart, "t_{0}", "°C"},
        {Term::DewPoint, "t_{р}", "°C"},
        {Term::VapourPressure, "e", "мм рт. ст."},
        {Term::WallThickness, "δ_{ст}", "мм"},
        {Term::WaterDensity, "ρ_{в}", "кг/м³"},
        {Term::LatentHeat, "L_{пл}", "Вт·ч/кг"},
        {Term::CoolingTerm, "X_{1}", "Вт·ч/(м·°C)"},
        {Term::WaterTemp, "t_{в}", "°C"},
        {Term::GroundResistance, "R_{гр}", "м·°C/Вт"},
        {Term::SupplyTemp, "t_{1}", "°C"},
    };
    for (const TermCase& c : cases) {
        EXPECT_EQ(TextOf(c.term).symbol, c.symbol) << c.symbol;
        EXPECT_EQ(TextOf(c.term).unit, c.unit) << c.symbol;
    }
}

// An empty formula is how a step says that its figure is stated and not computed, and the formula
// test above skips steps by that sign. In a formula the outer braces enclose a whole symbol with
// its subscript, as in {t_{w}}, while bare numbers such as the 40 of the indoor mean are
// constants.
TEST(StepTextTest, AFigureHasNoFormulaAndAFormulaItsCaption) {
    EXPECT_EQ(TextOf(StepId::TableNorm).caption,
              "Нормированная плотность теплового потока по таблице");
    EXPECT_TRUE(TextOf(StepId::TableNorm).formula.empty());
    EXPECT_EQ(TextOf(StepId::MeanTempIndoors).caption, "Средняя температура слоя изоляции");
    EXPECT_EQ(TextOf(StepId::MeanTempIndoors).formula, "({t_{w}} + 40) / 2");
    EXPECT_EQ(TextOf(StepId::MeanTempOutdoors).formula, "{t_{w}} / 2");
    EXPECT_EQ(TextOf(StepId::GroundResistance).formula,
              "(ln(3,5·{H} / {h_{к}}) + 0,25·ln({h_{к}} / {b_{к}})) / "
              "((5,7 + 0,5·{b_{к}} / {h_{к}})·{λ_{гр}})");
}

// No two quantities share a symbol, so that no formula of one method reads
// a figure of another: the channel's width is not the term b, the water's
// temperature not the start of a piece of the conductivity law.
TEST(TermTextTest, EveryQuantityHasASymbolOfItsOwn) {
    std::map<std::string_view, int> owners;
    // Relies on the terms being numbered from 0 without gaps and on NetNorm being the last. A term
    // added after it would go unchecked until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Term::NetNorm); ++i) {
        const std::string_view symbol = TextOf(static_cast<Term>(i)).symbol;
        EXPECT_FALSE(symbol.empty()) << i;
        // When the symbol is already taken, emplace keeps the earlier entry and returns its
        // position, so the message can name both terms that share it.
        const auto [at, added] = owners.emplace(symbol, i);
        EXPECT_TRUE(added) << symbol << ": terms " << at->second << " and " << i;
    }
}

// Each criterion's method states the balance it solves, which the terms a
// and b are taken from; the two with additional losses name K.
TEST(BalanceTextTest, EveryMethodStatesTheBalanceItsTermsComeFrom) {
    const std::vector<std::pair<Criterion, bool>> cases{
        {Criterion::Norms, true},      {Criterion::Condensation, false},
        {Criterion::SurfaceTemp, false}, {Criterion::Freezing, false},
        {Criterion::Channel, true}};
    for (const auto& [criterion, namesK] : cases) {
        const BalanceText balance = TextOf(criterion);
        // The search is literal: the minus is the true minus sign, so a balance written with a
        // hyphen would not be found.
        EXPECT_NE(balance.text.find("ln D = a − b / D"), std::string_view::npos)
            << static_cast<int>(criterion);
        // The flag and the text are checked against the same expectation, so they cannot drift
        // apart: "K·" must stand in the balance exactly when namesLossFactor is set.
        EXPECT_EQ(balance.namesLossFactor, namesK) << static_cast<int>(criterion);
        EXPECT_EQ(balance.text.find("K·") != std::string_view::npos, namesK)
            << static_cast<int>(criterion);
    }
}

}  // namespace
}  // namespace rezadiv
