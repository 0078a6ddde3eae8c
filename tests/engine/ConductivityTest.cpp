/*
 * Checks the insulation conductivity at the ends and inside the pieces of its law. From 0 up to
 * 200 °C it is a chain of straight lines that meet at 50, 100 and 150; outside that span, and for
 * a value that is not a number, it is a flat 0.04.
 */
#include "engine/Conductivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rezadiv {
namespace {

struct ConductivityCase {
    const char* name;
    double t;
    double lambda;
};

class ConductivityTest : public ::testing::TestWithParam<ConductivityCase> {};

TEST_P(ConductivityTest, FollowsThePiecewiseLaw) {
    EXPECT_NEAR(InsulationConductivity(GetParam().t), GetParam().lambda, 1e-12);
}

// The second piece rises by 0.006 over 50 degrees, so 65 °C gives 0.038 + 15 * 0.00012 = 0.0398.
// The law jumps at both ends: from 0.04 to 0.034 on reaching zero, and from nearly 0.064 back to
// 0.04 at 200, which already belongs to the flat part.
INSTANTIATE_TEST_SUITE_P(Law, ConductivityTest,
                         ::testing::Values(ConductivityCase{"AtZero", 0.0, 0.034},
                                           ConductivityCase{"BelowZeroIsFlat", -1.0, 0.04},
                                           ConductivityCase{"FirstJoint", 50.0, 0.038},
                                           ConductivityCase{"MidSecondPiece", 75.0, 0.041},
                                           ConductivityCase{"SecondJoint", 100.0, 0.044},
                                           ConductivityCase{"ThirdJoint", 150.0, 0.053},
                                           ConductivityCase{"JustBelowTwoHundred", 199.9, 0.063978},
                                           ConductivityCase{"TwoHundredFallsToFlat", 200.0, 0.04},
                                           ConductivityCase{"MeanOfTypeOneExample", 65.0, 0.0398},
                                           ConductivityCase{
                                               "NotANumberIsFlat",
                                               std::numeric_limits<double>::quiet_NaN(), 0.04}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
