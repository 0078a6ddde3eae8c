/*
 * Checks the last step of a calculation, which turns an outer diameter into a stored and shown
 * thickness, or refuses it with a message when the thickness in millimetres would not be a finite
 * number.
 */
#include "engine/MethodOutcome.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "workspace/CalcRecorder.h"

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
    // Not zero, so that a refusal has to clear it.
    record[Thickness] = 0.05;
    CalcRecorder frontend;
    // The context works on this record and this recorder, which is why the results can be read
    // from them after the call.
    CalcContext ctx{record, {}, frontend};

    // With a 0.1 m pipe the thickness is half the difference: (0.2 - 0.1) / 2 = 0.05, and (0.05 -
    // 0.1) / 2 = -0.025, which is kept as it is.
    FinishWithDiameter(ctx, c.outerDiameter, 0.1);

    EXPECT_EQ(record[Thickness], c.thickness);
    // A refusal shows no thickness at all, not a thickness of zero.
    EXPECT_EQ(frontend.Results(),
              c.refused ? std::vector<double>{} : std::vector<double>{c.thickness});
    EXPECT_EQ(frontend.NoResults(), c.refused ? 1 : 0);
    EXPECT_EQ(frontend.MessageTexts().size(), c.refused ? 1u : 0u);
    // The message is read for refusals alone, since an ordinary finish leaves the list empty.
    if (c.refused) {
        EXPECT_EQ(frontend.MessageTexts()[0], "Заданы невыполнимые условия");
    }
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
