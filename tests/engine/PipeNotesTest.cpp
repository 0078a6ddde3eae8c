/*
 * Checks two yes-or-no rules about a pipe: whether cylinders are rated for its coolant
 * temperature, and whether it needs a vapour barrier.
 */
#include "engine/PipeNotes.h"

#include <gtest/gtest.h>

#include <limits>

namespace rezadiv {
namespace {

struct RatingCase {
    const char* name;
    double coolant;
    bool rated;
};

class CylinderRatingTest : public ::testing::TestWithParam<RatingCase> {};

TEST_P(CylinderRatingTest, CylindersAreMadeFromMinus60To280) {
    EXPECT_EQ(CylinderRatedFor(GetParam().coolant), GetParam().rated);
}

// Both limits belong to the range, and half a degree beyond either is refused. NaN has to count as
// not rated.
INSTANTIATE_TEST_SUITE_P(
    Coolants, CylinderRatingTest,
    ::testing::Values(RatingCase{"BelowMinus60", -60.5, false}, RatingCase{"AtMinus60", -60.0, true},
                      RatingCase{"Warm", 95.0, true}, RatingCase{"At280", 280.0, true},
                      RatingCase{"Above280", 280.5, false},
                      RatingCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}),
    [](const auto& info) { return info.param.name; });

TEST(PipeNotesTest, APipeColderThanItsAirNeedsAVapourBarrier) {
    EXPECT_TRUE(NeedsVapourBarrier(5.0, 20.0));
    // Equal temperatures need no barrier.
    EXPECT_FALSE(NeedsVapourBarrier(20.0, 20.0));
    EXPECT_FALSE(NeedsVapourBarrier(70.0, 20.0));
}

}  // namespace
}  // namespace rezadiv
