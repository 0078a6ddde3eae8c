// Whatever the inputs, no method may store or show a thickness that is not a
// finite number: random and extreme inputs, every method, many runs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/StandardPipes.h"
#include "engine/SurfaceTemp.h"
#include "engine/TableInterpolation.h"
#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::CalcMethod;
using testing::FieldValue;
using testing::RunMethod;

// Draws the inputs of all the methods from a seeded generator. Each draw advances it, so adding,
// removing or reordering a draw changes the values that follow.
class InputSource {
public:
    explicit InputSource(unsigned seed) : rng_(seed) {}

    // A temperature-like value: mostly ordinary, sometimes extreme.
    double Value(double low, double high) {
        // Values near the limits of a double. For example, 1e306 is finite, but a thousand times
        // it is 1e309, beyond DBL_MAX at about 1.8e308, so a thickness of that size would pass in
        // metres and fail in millimetres.
        static constexpr double extremes[] = {0.0,
                                              -0.0,
                                              1e-300,
                                              -1e-300,
                                              1e300,
                                              -1e300,
                                              1e306,
                                              5e307,
                                              DBL_MAX,
                                              -DBL_MAX,
                                              1e-7,
                                              -1e-7,
                                              std::numeric_limits<double>::infinity(),
                                              std::numeric_limits<double>::quiet_NaN()};
        // On average one draw in twenty comes from the list, whatever low and high are; the other
        // nineteen stay inside the range.
        const int pick = Uniform(0, 19);
        if (pick == 0) {
            return extremes[Uniform(0, std::size(extremes) - 1)];
        }
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }

    // A pipe diameter: mostly a standard one, so that the lookups pass.
    double Diameter() {
        // One diameter in four comes from a range around zero, so negative pipes occur. Through
        // Value an extreme one turns up as well, in 1/4 · 1/20, or one draw in 80.
        if (Uniform(0, 3) == 0) {
            return Value(-0.5, 0.5);
        }
        const auto pipes = StandardPipes();
        return OuterDiameterM(
            pipes[static_cast<std::size_t>(Uniform(0, static_cast<int>(pipes.size()) - 1))]);
    }

    // Draws inside braces run from left to right, so the flags take the generator's numbers in a
    // fixed order. The supports' loss factor is not varied here.
    OptionChoices Options() { return {Uniform(0, 1) == 1, Uniform(0, 1) == 1, Uniform(0, 1) == 1}; }

    // Both ends are included, so an index has to be drawn up to the size less one.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

private:
    std::mt19937 rng_;
};

struct MethodInputs {
    const char* name;
    CalcMethod method;
    std::vector<FieldValue> (*draw)(InputSource&);
};

// Air and coolant share one range, so a pipe colder than its air comes up about as often as a
// warmer one.
std::vector<FieldValue> NormFluxInputs(InputSource& in) {
    return {{AirTemp, in.Value(-60, 400)},
            {PipeDiameter, in.Diameter()},
            {CoolantTemp, in.Value(-60, 400)}};
}

std::vector<FieldValue> CondensationInputs(InputSource& in) {
    return {{AirTemp, in.Value(-45, 55)},
            {PipeDiameter, in.Diameter()},
            {CoolantTemp, in.Value(-80, 60)},
            {Humidity, in.Value(0, 100)}};
}

std::vector<FieldValue> SurfaceTempInputs(InputSource& in) {
    return {{AirTemp, in.Value(-60, 60)},
            {PipeDiameter, in.Diameter()},
            {CoolantTemp, in.Value(-60, 600)},
            {GivenSurfaceTemp, in.Value(-60, 100)}};
}

// Wall and diameter are drawn independently, so impossible pipes occur: 20 mm walls on a 0.03 m
// pipe leave an inner diameter of 0.03 − 0.04 = −0.01 m. Water below zero and negative hours are
// drawn on purpose too.
std::vector<FieldValue> FreezingInputs(InputSource& in) {
    return {{AirTemp, in.Value(-60, 5)},
            {PipeDiameter, in.Diameter()},
            {WallThickness, in.Value(0, 20)},
            {WaterTemp, in.Value(-5, 100)},
            {NoFlowHours, in.Value(-5, 500)}};
}

std::vector<FieldValue> ChannelInputsDrawn(InputSource& in) {
    // Four draws in five take exactly one of these three temperatures, the fifth anything from 0
    // to 150 °C or an extreme.
    static constexpr double supplyTemps[] = {65.0, 90.0, 110.0};
    return {{GroundTemp, in.Value(-20, 70)},
            {GroundConductivity, in.Value(-0.5, 4)},
            {ChannelDepth, in.Value(-1, 10)},
            {ChannelHeight, in.Value(-0.2, 2)},
            {ChannelWidth, in.Value(-0.2, 3)},
            {PairDiameter, in.Diameter()},
            {SupplyTemp, in.Uniform(0, 4) ? supplyTemps[in.Uniform(0, 2)] : in.Value(0, 150)},
            {ReturnTemp, in.Value(-20, 120)}};
}

class FiniteResultTest : public ::testing::TestWithParam<MethodInputs> {};

TEST_P(FiniteResultTest, NeverStoresOrShowsANonFiniteThickness) {
    // The fixed seed lets a failing run be repeated with the same build. A run depends on the
    // draws before it, so it has to be reached from run 0.
    InputSource source(20261215);
    // The checks inside are ASSERTs, so the first bad run ends the test instead of filling the log
    // with up to 20000 failures.
    for (int run = 0; run < 20000; ++run) {
        const auto fields = GetParam().draw(source);
        auto [record, result] =
            RunMethod(GetParam().method, fields, source.Options(), source.Uniform(0, 5));
        // Shown in millimetres, so a thousand times the value must be finite too.
        ASSERT_TRUE(std::isfinite(record[Thickness] * 1000.0)) << "run " << run;
        // One end: the thickness stored, or a stop, which stores zero.
        ASSERT_NE(result.thickness.has_value(), result.stop.has_value()) << "run " << run;
        ASSERT_EQ(result.thickness.value_or(0.0), record[Thickness]) << "run " << run;
        // Checked after a stop as well: a method that gives up halfway must not leave an infinity
        // or NaN in the other figures of the record.
        for (int k : {SupplyLoss, ReturnLoss, PairThickness, HeatLossNorm}) {
            ASSERT_TRUE(std::isfinite(record[k])) << "run " << run << " field " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllMethods, FiniteResultTest,
    ::testing::Values(MethodInputs{"NormFlux", CalcNormFlux, NormFluxInputs},
                      MethodInputs{"Condensation", CalcCondensation, CondensationInputs},
                      MethodInputs{"SurfaceTemp", CalcSurfaceTemp, SurfaceTempInputs},
                      MethodInputs{"Freezing", CalcFreezing, FreezingInputs},
                      MethodInputs{"Channel", CalcChannel, ChannelInputsDrawn}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
