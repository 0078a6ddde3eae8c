#include "engine/DiameterSolver.h"

#include <gtest/gtest.h>

#include <cmath>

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
    // 30 km it would take 32 steps to come within the tolerance.
    const auto solution = SolveOuterDiameterDetailed(0.0, 1e9, 10000.0);
    EXPECT_EQ(solution.iterations, 30);
    EXPECT_DOUBLE_EQ(solution.diameter, 30000.0 / (1 << 30));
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
