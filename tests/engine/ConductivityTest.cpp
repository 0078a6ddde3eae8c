/*
 * Checks the insulation's conductivity as a function of temperature: straight pieces between
 * joints at 0, 50, 100, 150 and 200, and a constant 0.04 below zero. InsulationConductivity gives
 * the value, while AboveConductivityLaw and ConductivityPieceAt tell where the law ends.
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

// Values between joints follow the line: at 65 it is 0.038 + 15 · 0.006 / 50 = 0.0398. At zero the
// law jumps from 0.04 to 0.034, and zero itself belongs to the upper side.
INSTANTIATE_TEST_SUITE_P(Law, ConductivityTest,
                         ::testing::Values(ConductivityCase{"AtZero", 0.0, 0.034},
                                           ConductivityCase{"BelowZeroIsFlat", -1.0, 0.04},
                                           ConductivityCase{"FirstJoint", 50.0, 0.038},
                                           ConductivityCase{"MidSecondPiece", 75.0, 0.041},
                                           ConductivityCase{"SecondJoint", 100.0, 0.044},
                                           ConductivityCase{"ThirdJoint", 150.0, 0.053},
                                           ConductivityCase{"JustBelowTwoHundred", 199.9, 0.063978},
                                           // The law's last piece holds its end.
                                           ConductivityCase{"TwoHundredEndsTheLaw", 200.0, 0.064},
                                           ConductivityCase{"MeanOfTypeOneExample", 65.0, 0.0398},
                                           ConductivityCase{
                                               "NotANumberIsFlat",
                                               std::numeric_limits<double>::quiet_NaN(), 0.04}),
                         [](const auto& info) { return info.param.name; });

// 200 still belongs to the law; just above it no piece is found. Temperatures below zero do not
// count as above the law.
TEST(ConductivityTest, TheLawEndsAtTwoHundred) {
    EXPECT_FALSE(AboveConductivityLaw(200.0));
    EXPECT_TRUE(AboveConductivityLaw(200.001));
    EXPECT_FALSE(AboveConductivityLaw(-10.0));
    EXPECT_FALSE(ConductivityPieceAt(200.001));
}

}  // namespace
}  // namespace rezadiv
