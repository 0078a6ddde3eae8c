#include "cli/CalcRequest.h"

#include <gtest/gtest.h>

namespace rezadiv::cli {
namespace {

struct NumberCase {
    const char* name;
    const char* text;
    bool number;
};

class StrictNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrictNumberTest, AcceptsOnlyAWholeDecimalNumber) {
    EXPECT_EQ(IsStrictNumber(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictNumberTest,
    ::testing::Values(NumberCase{"Whole", "108", true}, NumberCase{"Comma", "0,555", true},
                      NumberCase{"Point", "0.555", true}, NumberCase{"Negative", "-20", true},
                      NumberCase{"Plus", "+5", true}, NumberCase{"LeadingComma", ",5", true},
                      NumberCase{"TrailingPoint", "5.", true}, NumberCase{"Exponent", "1e-3", true},
                      NumberCase{"Empty", "", false}, NumberCase{"Sign", "-", false},
                      NumberCase{"LonePoint", ".", false}, NumberCase{"TwoCommas", "1,5,7", false},
                      NumberCase{"Bracket", "108 (100)", false}, NumberCase{"Blank", " 5", false},
                      NumberCase{"Letters", "12abc", false}, NumberCase{"Infinity", "inf", false},
                      NumberCase{"NaN", "nan", false}, NumberCase{"Hex", "0x1A", false},
                      NumberCase{"BareExponent", "1e", false}),
    [](const auto& info) { return info.param.name; });

TEST(CalcRequestTest, DiameterGoesToTheFieldOfTheType) {
    CalcRequest pipe;
    pipe.type = 1;
    EXPECT_FALSE(ApplySetting(pipe, "diameter", "57"));
    CalcRequest pair;
    pair.type = 5;
    EXPECT_FALSE(ApplySetting(pair, "diameter", "219"));
    EXPECT_EQ(pipe.values, (std::vector<std::pair<int, std::string>>{{3, "57"}}));
    EXPECT_EQ(pair.values, (std::vector<std::pair<int, std::string>>{{23, "219"}}));
}

TEST(CalcRequestTest, TypesByNumberAndName) {
    EXPECT_EQ(ParseCalcType("3"), 3);
    EXPECT_EQ(ParseCalcType("surface-temp"), 3);
    EXPECT_EQ(ParseCalcType("channel"), 5);
    EXPECT_FALSE(ParseCalcType("0"));
    EXPECT_FALSE(ParseCalcType("Channel"));
    EXPECT_FALSE(ParseCalcType("15"));
}

TEST(CalcRequestTest, RegionByIndexOrExactName) {
    CalcRequest request;
    request.type = 1;
    EXPECT_FALSE(ApplySetting(request, "region", "Урал"));
    EXPECT_EQ(request.region, 1);
    EXPECT_FALSE(ApplySetting(request, "region", "5"));
    EXPECT_EQ(request.region, 5);
    EXPECT_TRUE(ApplySetting(request, "region", "6"));
    EXPECT_TRUE(ApplySetting(request, "region", "урал"));
}

}  // namespace
}  // namespace rezadiv::cli
