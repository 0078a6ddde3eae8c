/*
 * Checks that setting and clearing an option by its id touches its own field of PipeInputs and
 * nothing else. Each case pairs an id with a pointer to member, or with null for the region, which
 * is a number and not a flag. Whole objects are compared, so a stray change in another field fails
 * too.
 */
#include "calc/PipeInputs.h"

#include <gtest/gtest.h>

namespace rezadiv {
namespace {

struct FlagCase {
    OptionId id;
    std::optional<bool> PipeInputs::*flag;  // none for the region
};

class OptionFlagTest : public ::testing::TestWithParam<FlagCase> {};

// The flags stand in a table by position: a flag out of place would set one
// option where the list or the file meant another.
TEST_P(OptionFlagTest, ReachesItsOwnMemberAndNoOther) {
    const FlagCase& c = GetParam();
    PipeInputs inputs;
    std::optional<bool>* flag = ChoiceFlag(inputs, c.id);
    ASSERT_EQ(flag, c.flag != nullptr ? &(inputs.*c.flag) : nullptr);
    // The flag is set to false on purpose: an option answered "no" still counts as given below,
    // unlike one left empty.
    if (flag != nullptr) {
        *flag = false;
    } else {
        inputs.region = 3;
    }
    PipeInputs expected;
    if (c.flag != nullptr) {
        expected.*c.flag = false;
    } else {
        expected.region = 3;
    }
    EXPECT_EQ(inputs, expected);
    EXPECT_TRUE(IsOptionGiven(inputs, c.id));

    ClearOption(inputs, c.id);
    // Clearing must bring back the default object, with the optional empty and not merely false.
    EXPECT_EQ(inputs, PipeInputs{});
    EXPECT_FALSE(IsOptionGiven(inputs, c.id));
}

INSTANTIATE_TEST_SUITE_P(EveryOption, OptionFlagTest,
                         ::testing::Values(FlagCase{OptionId::Location, &PipeInputs::indoors},
                                           FlagCase{OptionId::Cover, &PipeInputs::metalCover},
                                           FlagCase{OptionId::Hours, &PipeInputs::over5000Hours},
                                           FlagCase{OptionId::Region, nullptr},
                                           FlagCase{OptionId::Season, &PipeInputs::heatingSeason},
                                           FlagCase{OptionId::ServiceZone,
                                                    &PipeInputs::serviceZone}));

TEST(OptionFlags, AreGivenOnlyWhereSetAndClearOnlyTheirOwn) {
    PipeInputs inputs;
    inputs.metalCover = true;
    // Region 0 is a real region, so zero must count as given.
    inputs.region = 0;
    EXPECT_TRUE(IsOptionGiven(inputs, OptionId::Cover));
    EXPECT_TRUE(IsOptionGiven(inputs, OptionId::Region));
    EXPECT_FALSE(IsOptionGiven(inputs, OptionId::Location));
    EXPECT_FALSE(IsOptionGiven(inputs, OptionId::ServiceZone));

    ClearOption(inputs, OptionId::Region);
    EXPECT_EQ(inputs.region, std::nullopt);
    EXPECT_EQ(inputs.metalCover, true);
}

}  // namespace
}  // namespace rezadiv
