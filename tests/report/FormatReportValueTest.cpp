/*
 * Checks how a number becomes report text: a printf format and a value go in, and the text comes
 * out with a decimal comma. The cases also fix what happens at the edges of width, sign and size,
 * and for formats that are not accepted.
 */
#include <gtest/gtest.h>

#include "report/ReportContent.h"

namespace rezadiv {
namespace {

struct FormatCase {
    const char* name;
    const char* format;
    double value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatReportValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatReportValueTest, FormatsLikePrintfWithADecimalComma) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatReportValue(c.format, c.value), c.text);
}

// The width is a minimum: 1.5 in "%6.2f" is padded to six characters, while 123456.78 in "%3.1f"
// runs past three. 1e20 needs 23 characters, so a short fixed buffer would cut it. A format other
// than a lone %f conversion gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatReportValueTest,
    ::testing::Values(FormatCase{"RoundsToOneDecimal", "%3.1f", 0.555, "0,6"},
                      FormatCase{"MillimetresOfADiameter", "%3.1f", 0.108 * 1000, "108,0"},
                      FormatCase{"Negative", "%3.1f", -40.0, "-40,0"},
                      FormatCase{"Zero", "%3.1f", 0.0, "0,0"},
                      FormatCase{"SmallNegativeKeepsItsSign", "%3.1f", -0.04, "-0,0"},
                      FormatCase{"BeyondTheWidth", "%3.1f", 123456.78, "123456,8"},
                      FormatCase{"Huge", "%3.1f", 1e20, "100000000000000000000,0"},
                      FormatCase{"WidthPadsOnTheLeft", "%6.2f", 1.5, "  1,50"},
                      FormatCase{"NoDecimals", "%1.0f", 20.0, "20"},
                      FormatCase{"DefaultPrecision", "%f", 1.25, "1,250000"},
                      FormatCase{"OtherConversionGivesNothing", "%d", 1.0, ""},
                      FormatCase{"TextAroundTheConversionGivesNothing", "x%3.1f", 1.0, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
