/*
 * Checks how numbers become report text: each case pairs a format and a value with the exact
 * string expected, and a separate test pins the format the report uses.
 */
#include <gtest/gtest.h>

#include "report/ReportContent.h"

namespace rezadiv {
namespace {

struct FormatCase {
    const char* name;
    // Width, then decimals. The width is a minimum that counts the comma: {6, 2} pads 1.5 to two
    // spaces and 1,50, while {3, 1} prints 123456,8 whole.
    ReportNumberFormat format;
    double value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatReportValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatReportValueTest, PadsToTheWidthWithADecimalComma) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatReportValue(c.format, c.value), c.text);
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatReportValueTest,
    ::testing::Values(FormatCase{"RoundsToOneDecimal", {3, 1}, 0.555, "0,6"},
                      FormatCase{"MillimetresOfADiameter", {3, 1}, 0.108 * 1000, "108,0"},
                      FormatCase{"Negative", {3, 1}, -40.0, "-40,0"},
                      FormatCase{"Zero", {3, 1}, 0.0, "0,0"},
                      FormatCase{"SmallNegativeKeepsItsSign", {3, 1}, -0.04, "-0,0"},
                      FormatCase{"BeyondTheWidth", {3, 1}, 123456.78, "123456,8"},
                      FormatCase{"Huge", {3, 1}, 1e20, "100000000000000000000,0"},
                      FormatCase{"WidthPadsOnTheLeft", {6, 2}, 1.5, "  1,50"},
                      FormatCase{"NoDecimals", {1, 0}, 20.0, "20"},
                      FormatCase{"SixDecimals", {0, 6}, 1.25, "1,250000"}),
    [](const auto& info) { return info.param.name; });

// Every number of the report: one decimal, three characters at least.
TEST(ReportValueFormat, OneDecimalInThreeCharacters) {
    EXPECT_EQ(ReportValueFormat.width, 3);
    EXPECT_EQ(ReportValueFormat.decimals, 1);
    EXPECT_EQ(FormatReportValue(ReportValueFormat, 5.0), "5,0");
}

}  // namespace
}  // namespace rezadiv
