#include "engine/DiameterSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Constants.h"

namespace rezadiv {
namespace {

TEST(DiameterSolverTest, BareBalanceHalvesTheDistanceEachStep) {
    // With b = 0 the root is the pipe itself; each step halves the distance
    // from the start value 3d, so the stop rule ends after 15 steps.
    const auto solution = SolveOuterDiameterDetailed(std::log(0.108), 0.0, 0.108);
    EXPECT_DOUBLE_EQ(solution.diameter, 0.108006591796875);
    EXPECT_EQ(solution.iterations, 15);
    EXPECT_DOUBLE_EQ(SolveOuterDiameter(std::log(0.108), 0.0, 0.108), solution.diameter);
}

TEST(DiameterSolverTest, StopsAfterThirtySteps) {
    // With an exponent that is always nil, D halves from 3d each step; from
    // 30 km it would take 32 steps to come within the tolerance. The bracket
    // from b = 1e9 up to 1000·d = 1e7 is empty, so no figure is given.
    const auto solution = SolveOuterDiameterDetailed(0.0, 1e9, 10000.0);
    EXPECT_EQ(solution.iterations, 30);
    EXPECT_FALSE(solution.converged);
    EXPECT_TRUE(std::isnan(solution.diameter));
}

struct BracketCase {
    const char* name;
    double a;
    double b;
    double pipe;
    bool converged;
    double diameter;  // NaN: no figure
};

class DiameterBracketTest : public ::testing::TestWithParam<BracketCase> {};

TEST_P(DiameterBracketTest, GivesTheRootOrNoFigure) {
    const auto& c = GetParam();
    const auto solution = SolveOuterDiameterDetailed(c.a, c.b, c.pipe);
    EXPECT_EQ(solution.converged, c.converged);
    if (std::isnan(c.diameter)) {
        EXPECT_TRUE(std::isnan(solution.diameter)) << solution.diameter;
    } else {
        // The passes stop within 0,00001 m; the bracket is halved far finer.
        EXPECT_NEAR(solution.diameter, c.diameter, c.converged ? 1e-5 : 1e-9);
    }
}

const double NoFigure = std::nan("");

// Each root is chosen first and a = ln D + b / D follows from it. Where
// b / D is −4 the damped passes swing ever wider around the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiameterBracketTest,
    ::testing::Values(
        BracketCase{"PassesConverge", std::log(0.2) + 0.01 / 0.2, 0.01, 0.108, true, 0.2},
        BracketCase{"SwingingPassesBracketed", std::log(0.25) - 4.0, -1.0, 0.015, false, 0.25},
        BracketCase{"SwingingPassesLargePipe", std::log(2.0) - 4.0, -8.0, 0.5, false, 2.0},
        // The root lies below the pipe, outside the bracket.
        BracketCase{"RootBelowThePipeIsNoFigure", std::log(0.01) - 100.0, -1.0, 0.015, false,
                    NoFigure}),
    [](const auto& info) { return info.param.name; });

TEST(DiameterSolverTest, TracesTheHalvingsAfterThePasses) {
    MethodTrace trace;
    const double outer = SolveOuterDiameter(std::log(0.25) - 4.0, -1.0, 0.015, &trace);
    ASSERT_EQ(trace.entries.size(), 2u);
    const TraceIteration& passes = trace.entries[0].iteration;
    const TraceIteration& halvings = trace.entries[1].iteration;
    EXPECT_EQ(passes.id, IterationId::OuterDiameter);
    EXPECT_EQ(passes.passes.size(), 30u);
    EXPECT_EQ(halvings.id, IterationId::OuterDiameterBracket);
    // From 15 m wide, 34 halvings bring the bracket under 1e-9 m.
    ASSERT_EQ(halvings.passes.size(), 34u);
    const std::vector<double>& first = halvings.passes.front().values;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], 1.0);
    EXPECT_EQ(first[1], 0.015);
    EXPECT_DOUBLE_EQ(first[2], 7.5075);
    EXPECT_GT(first[3], 0.0);
    const std::vector<double>& last = halvings.passes.back().values;
    EXPECT_EQ(last[0], 34.0);
    EXPECT_LE(last[1], 0.25);
    EXPECT_GE(last[2], 0.25);
    EXPECT_LE(last[2] - last[1], 1e-9);
    EXPECT_DOUBLE_EQ(outer, (last[1] + last[2]) * 0.5);
}

TEST(DiameterSolverTest, HeatFluxExampleTakesFourteenSteps) {
    // Outdoors, 150 °C coolant, 5 °C air, norm 50 W/m, lambda 0.041, alpha 29.
    const double d = 0.108;
    const double a = std::log(d) + TwoPi * 0.041 * (150.0 - 5.0) / 50.0;
    const double b = 2.0 * 0.041 / 29.0;
    const auto solution = SolveOuterDiameterDetailed(a, b, d);
    EXPECT_NEAR(solution.diameter, 0.225129, 1e-6);
    EXPECT_EQ(solution.iterations, 14);
}

TEST(DiameterSolverTest, SolvesTheHeatBalance) {
    const double d = 0.108;
    const double a = std::log(d) + 0.5;
    const double b = 0.01;
    const double outer = SolveOuterDiameter(a, b, d);
    EXPECT_NEAR(std::log(outer), a - b / outer, 1e-4);
}

}  // namespace
}  // namespace rezadiv
