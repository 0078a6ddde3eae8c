#include "engine/MethodOutcome.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <optional>


namespace rezadiv {
namespace {


struct FinishCase {
    const char* name;
    double outerDiameter;
    double thickness;  // stored and shown; 0 when refused
    bool refused;
};

class FinishWithDiameterTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishWithDiameterTest, ShowsOnlyThicknessesThatAreNumbersInMillimetres) {
    const auto& c = GetParam();
    CalcRecord record{};
    record[Thickness] = 0.05;
    MethodValues values;
    values.lambda = 0.05;

    const MethodResult result = FinishWithDiameter(record, c.outerDiameter, 0.1, values, nullptr);

    EXPECT_EQ(record[Thickness], c.thickness);
    // A refusal gives no thickness at all, not a thickness of zero.
    EXPECT_EQ(result.thickness, c.refused ? std::nullopt : std::optional(c.thickness));
    EXPECT_EQ(result.stop, c.refused ? std::optional(MethodStop{StopStage::Stopped,
                                                                StopReason::Infeasible, {}})
                                     : std::nullopt);
    // What the method worked with stands either way.
    EXPECT_EQ(result.values.lambda, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, FinishWithDiameterTest,
    ::testing::Values(FinishCase{"Ordinary", 0.2, 0.05, false},
                      FinishCase{"BelowThePipeShownAsIs", 0.05, -0.025, false},
                      FinishCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0, true},
                      FinishCase{"Infinite", std::numeric_limits<double>::infinity(), 0.0, true},
                      // Finite in metres, but not in millimetres.
                      FinishCase{"LargestDouble", DBL_MAX, 0.0, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
