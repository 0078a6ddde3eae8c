/*
 * Tests how numbers are read from box texts and written back to boxes, lists and the result line.
 * Most tests are tables: a struct holds one case, the TEST_P body states the rule and the
 * instantiation lists the cases. Two ways of reading are kept apart: ReadBoxNumber takes the
 * number a text begins with and falls back to 0, while ReadWholeNumber gives nothing for a text
 * that is not one number. Tests that compare with snprintf run under the C locale, because printf
 * takes its decimal sign from the process locale.
 */
#include "text/NumberRules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <string>

#include "calc/PipeInputs.h"
#include "text/TextFormat.h"

namespace rezadiv {
namespace {

// Runs a test under a named locale and restores the process locale after it.
class ScopedLocaleTest : public ::testing::Test {
protected:
    // GTEST_FAIL returns from this function only. As it is a fatal failure raised during SetUp,
    // googletest then skips the test body but still runs TearDown, so the locale is restored
    // either way.
    void Use(const char* name) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            GTEST_FAIL() << name << " is not installed (scripts/install-deps.sh generates it)";
        }
    }
    // A null name only asks for the current locale. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    void SetUp() override { saved_ = std::setlocale(LC_ALL, nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

class CLocale : public ScopedLocaleTest {
protected:
    void SetUp() override {
        // The base must save the old locale before Use replaces it; in the other order TearDown
        // would restore the test's own locale.
        ScopedLocaleTest::SetUp();
        Use("C");
    }
};

// Here the C library itself prints and reads a decimal comma, which shows up any code that leans
// on printf or strtod.
class DecimalCommaLocale : public ScopedLocaleTest {
protected:
    void SetUp() override {
        ScopedLocaleTest::SetUp();
        Use("ru_RU.UTF-8");
    }
};

struct BoxTextCase {
    // Becomes the suffix of the test's name, so googletest needs it unique within the suite and
    // made of letters and digits.
    const char* name;
    const char* text;
    double value;
    // The width is the number of decimals plus 2, for a digit and the point, or 1 where the text
    // has no point. A sign is not counted: "-7,25" gives %4.2f.
    const char* format;
    const char* writtenBack;
};

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, ReadsFormatsAndWritesBack) {
    const auto& c = GetParam();
    // The value and the format both come from the prepared text, while ReadBoxNumber gets the raw
    // one and must reach the same value.
    const std::string prepared = PrepareBoxText(c.text);
    const double value = ReadLeadingNumber(prepared);
    // The comparison is exact, so the reader has to return the very double the compiler makes of
    // the literal. It does not tell -0.0 from 0.0.
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(ReadBoxNumber(c.text), c.value);
    const FieldNumberFormat format = MakeFieldFormat(prepared);
    EXPECT_EQ(format.Text(), c.format);
    EXPECT_EQ(WriteFieldValue(format, value), c.writtenBack);
}

// Decimals are counted as the characters after the first point. "1,5,7" becomes "1.5,7", which has
// three of them, so 1.5 is written as "1,500". A lone point has none but still widens the format
// to 2, which pads the zero to " 0". An exponent adds no decimals: 5e−1 is read as 0.5 and written
// with none, and the tie goes to the even "0". The thirty-digit number comes back with other
// digits because the nearest double is written out exactly.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxTextTest,
    ::testing::Values(
        BoxTextCase{"WholeNumber", "20", 20.0, "%1.0f", "20"},
        BoxTextCase{"ThreeDecimals", "0,345", 0.345, "%5.3f", "0,345"},
        BoxTextCase{"OneDecimal", "5,0", 5.0, "%3.1f", "5,0"},
        BoxTextCase{"NormBox", "20,0", 20.0, "%3.1f", "20,0"},
        BoxTextCase{"TrailingLetters", "12abc", 12.0, "%1.0f", "12"},
        BoxTextCase{"Empty", "", 0.0, "%1.0f", "0"},
        BoxTextCase{"OnlyTheFirstCommaIsAPoint", "1,5,7", 1.5, "%5.3f", "1,500"},
        BoxTextCase{"CutAtBracket", "108 (100)", 108.0, "%1.0f", "108"},
        BoxTextCase{"CutAtBracketAfterDecimals", "12,34(56)", 12.34, "%4.2f", "12,34"},
        BoxTextCase{"DecimalPointTyped", "20.5", 20.5, "%3.1f", "20,5"},
        BoxTextCase{"LeadingBlanks", " \t-7,25", -7.25, "%4.2f", "-7,25"},
        BoxTextCase{"PlusSign", "+5", 5.0, "%1.0f", "5"},
        BoxTextCase{"TrueMinus", "\u22127,25", -7.25, "%4.2f", "-7,25"},
        BoxTextCase{"TrueMinusInTheExponent", "5e\u22121", 0.5, "%1.0f", "0"},
        BoxTextCase{"BarePointFraction", "-,5", -0.5, "%3.1f", "-0,5"},
        BoxTextCase{"Exponent", "1e3", 1000.0, "%1.0f", "1000"},
        BoxTextCase{"ExponentWithoutDigits", "1e+", 1.0, "%1.0f", "1"},
        BoxTextCase{"LonePoint", ".", 0.0, "%2.0f", " 0"},
        BoxTextCase{"LoneMinus", "-", 0.0, "%1.0f", "0"},
        BoxTextCase{"Infinity", "inf", 0.0, "%1.0f", "0"},
        BoxTextCase{"NegativeInfinity", "-inf", 0.0, "%1.0f", "0"},
        BoxTextCase{"NotANumber", "nan", 0.0, "%1.0f", "0"},
        BoxTextCase{"Hexadecimal", "0x1A", 0.0, "%1.0f", "0"},
        BoxTextCase{"HexadecimalFloat", "0x1p3", 0.0, "%1.0f", "0"},
        BoxTextCase{"Word", "абв", 0.0, "%1.0f", "0"},
        BoxTextCase{"Underflow", "1e-400", 0.0, "%1.0f", "0"},
        BoxTextCase{"RoundsHalfToEven", "0,125", 0.125, "%5.3f", "0,125"},
        BoxTextCase{"LongerThanNineteenCharacters", "123456789012345678901234567890,5",
                    123456789012345678901234567890.5, "%3.1f", "123456789012345677877719597056,0"},
        BoxTextCase{"TwelveDecimals", "0,123456789012", 0.123456789012, "%14.12f",
                    "0,123456789012"}),
    [](const auto& info) { return info.param.name; });

struct PlainTextCase {
    const char* name;
    double value;
    const char* text;
};

class PlainNumberTextTest : public ::testing::TestWithParam<PlainTextCase> {};

// The text a number of a pipe row takes in its box and in the list: plain
// decimals, never an exponent, read back to the same number.
TEST_P(PlainNumberTextTest, WritesPlainDecimalsThatReadBack) {
    const auto& c = GetParam();
    // This text has a decimal point, whereas WriteFieldValue writes a comma. The reader takes
    // both, so the next check holds without any conversion.
    EXPECT_EQ(BoxTextOf(c.value), c.text);
    EXPECT_EQ(ReadBoxNumber(BoxTextOf(c.value)), c.value);
}

// The values 1e5, 1e6 and -1.5e-7 are there because a shortest form may switch to an exponent. For
// -1.5e-7 the digits 15 move behind seven zeros, which gives eight decimals.
INSTANTIATE_TEST_SUITE_P(Numbers, PlainNumberTextTest,
                         ::testing::Values(PlainTextCase{"Whole", 108.0, "108"},
                                           PlainTextCase{"Fraction", 0.555, "0.555"},
                                           PlainTextCase{"HundredThousand", 1e5, "100000"},
                                           PlainTextCase{"Million", 1e6, "1000000"},
                                           PlainTextCase{"TenThousandth", 1e-4, "0.0001"},
                                           PlainTextCase{"Negative", -273.15, "-273.15"},
                                           PlainTextCase{"TinyNegative", -1.5e-7, "-0.00000015"}),
                         [](const auto& info) { return info.param.name; });

// Width and precision follow the rule of the box formats: -273.15 has two decimals, so the
// precision is 2 and the width 4, with the minus left out of the count.
struct PlainFormatCase {
    const char* name;
    double value;
    int width;
    int precision;
};

class PlainNumberFormatTest : public ::testing::TestWithParam<PlainFormatCase> {};

// A number given without a text is stated with the decimals of its shortest text.
TEST_P(PlainNumberFormatTest, KeepsTheDecimalsOfTheShortestText) {
    const auto& c = GetParam();
    EXPECT_EQ(PlainNumberFormat(c.value), (FieldNumberFormat{c.width, c.precision, false}));
}

// The sum 0.1 + 0.2 has the shortest text 0.30000000000000004 with 17 decimals, hence a width of
// 19. Whole numbers of any size or sign here get a width of 1 and no decimals, even 1e20.
INSTANTIATE_TEST_SUITE_P(Numbers, PlainNumberFormatTest,
                         ::testing::Values(PlainFormatCase{"Whole", 108.0, 1, 0},
                                           PlainFormatCase{"NegativeWhole", -25.0, 1, 0},
                                           PlainFormatCase{"OneDecimal", 5.9, 3, 1},
                                           PlainFormatCase{"NegativeTwoDecimals", -273.15, 4, 2},
                                           PlainFormatCase{"ThreeDecimals", 0.555, 5, 3},
                                           PlainFormatCase{"SixDecimals", 0.000025, 8, 6},
                                           PlainFormatCase{"EightDecimals", -1.5e-7, 10, 8},
                                           PlainFormatCase{"ASumThatIsNoShortDecimal", 0.1 + 0.2,
                                                           19, 17},
                                           PlainFormatCase{"HugeAndWhole", 1e20, 1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(PlainNumberTextTest, TheExtremesOfADoubleAreWrittenWhole) {
    const std::string largest = BoxTextOf(DBL_MAX);
    // DBL_MAX is about 1.8e308, so it has 309 digits before the point.
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
    // Digits alone: no point, exponent, sign or padding.
    EXPECT_EQ(largest.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(ReadBoxNumber(largest), DBL_MAX);
    const double smallest = 4.9406564584124654e-324;  // the smallest subnormal
    const std::string tiny = BoxTextOf(-smallest);
    // The shortest digits of this value are 5e-324, so the 5 stands at the 324th decimal, behind
    // 323 zeros. Reading it back gives the same subnormal, as no other double is nearer.
    EXPECT_EQ(tiny, "-0." + std::string(323, '0') + "5");
    EXPECT_EQ(ReadBoxNumber(tiny), -smallest);
}

// An empty optional means the text is no number, which keeps it apart from a text that reads as 0.
struct WholeNumberCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

class WholeNumberTest : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTest, ReadsOnlyATextThatIsOneNumber) {
    EXPECT_EQ(ReadWholeNumber(GetParam().text), GetParam().value);
}

// Blanks around the number are allowed, text after it is not. "1,2,3" is refused here, although
// ReadBoxNumber would take the number it begins with. A number too large for a double is still a
// number and reads as DBL_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, WholeNumberTest,
                         ::testing::Values(WholeNumberCase{"Comma", "20,5", 20.5},
                                           WholeNumberCase{"Point", "0.555", 0.555},
                                           WholeNumberCase{"SignsAndBlanks", " -3 ", -3.0},
                                           WholeNumberCase{"Plus", "+7", 7.0},
                                           WholeNumberCase{"Exponent", "1,5e-3", 0.0015},
                                           WholeNumberCase{"NoIntegerPart", ",5", 0.5},
                                           WholeNumberCase{"Empty", "", std::nullopt},
                                           WholeNumberCase{"TrailingText", "20 мм", std::nullopt},
                                           WholeNumberCase{"TwoCommas", "1,2,3", std::nullopt},
                                           WholeNumberCase{"Infinity", "inf", std::nullopt},
                                           WholeNumberCase{"NotANumber", "-nan", std::nullopt},
                                           WholeNumberCase{"Hexadecimal", "0x10", std::nullopt},
                                           WholeNumberCase{"TwoSigns", "+-1", std::nullopt},
                                           WholeNumberCase{"BeyondADouble", "1e400", DBL_MAX}),
                         [](const auto& info) { return info.param.name; });

class BoxNumberTest : public ::testing::TestWithParam<WholeNumberCase> {};

// What a calculation accepts from a box: the number before any note in
// brackets, and nothing from a text that is not a number as a whole.
TEST_P(BoxNumberTest, ReadsTheNumberBeforeANoteOrNothing) {
    EXPECT_EQ(ReadWholeNumber(GetParam().text), GetParam().value);
}

// The part before the bracket must be a number by itself: "108 (Ду100)" gives 108, but "1O
// (задано)" has a letter O and gives nothing, and "(108)" has nothing before its bracket. The true
// minus U+2212 counts as a sign, though only once. "0" gives 0, while an empty or blank box gives
// nothing, so a caller can tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxNumberTest,
    ::testing::Values(WholeNumberCase{"Whole", "20", 20.0},
                      WholeNumberCase{"Comma", "0,555", 0.555},
                      WholeNumberCase{"PickerText", "108 (Ду100)", 108.0},
                      WholeNumberCase{"TrailingLetters", "12abc", std::nullopt},
                      WholeNumberCase{"LetterOForZero", "1O", std::nullopt},
                      WholeNumberCase{"ListNote", "-26 (задано)", -26.0},
                      // The true minus the program itself prints.
                      WholeNumberCase{"TrueMinus", "\u22125", -5.0},
                      WholeNumberCase{"TrueMinusBeforeANote", " \u221223 (задано)", -23.0},
                      WholeNumberCase{"TwoTrueMinuses", "\u2212\u22125", std::nullopt},
                      WholeNumberCase{"TextBeforeANote", "1O (задано)", std::nullopt},
                      WholeNumberCase{"BarePointFraction", "-,5", -0.5},
                      WholeNumberCase{"Zero", "0", 0.0}, WholeNumberCase{"Empty", "", std::nullopt},
                      WholeNumberCase{"Blanks", "  ", std::nullopt},
                      WholeNumberCase{"Word", "abc", std::nullopt},
                      WholeNumberCase{"RussianWord", "абв", std::nullopt},
                      WholeNumberCase{"LonePoint", ",", std::nullopt},
                      WholeNumberCase{"LoneMinus", "-", std::nullopt},
                      WholeNumberCase{"Infinity", "inf", std::nullopt},
                      WholeNumberCase{"OnlyABracket", "(108)", std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct NumberCase {
    const char* name;
    const char* text;
    bool number;
};

class WholeDecimalNumberTest : public ::testing::TestWithParam<NumberCase> {};

// This check is stricter than ReadWholeNumber: a leading blank or a note in brackets, which that
// function accepts, makes it fail.
TEST_P(WholeDecimalNumberTest, AcceptsOnlyAWholeDecimalNumber) {
    EXPECT_EQ(IsWholeDecimalNumber(GetParam().text), GetParam().number);
}

// A digit on one side of the point is enough, so ",5" and "5." both pass, but a lone point or sign
// does not. An exponent needs digits of its own: "1e-3" passes and "1e" fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeDecimalNumberTest,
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

TEST(NumberRulesTest, NumbersBeyondADoubleReadAsTheLargest) {
    EXPECT_EQ(ReadBoxNumber("1e400"), DBL_MAX);
    // Just above DBL_MAX, by more than half a step, so ordinary rounding would give infinity.
    EXPECT_EQ(ReadBoxNumber("1,7976931348623159e308"), DBL_MAX);
    EXPECT_EQ(ReadBoxNumber("4,9e-324"), 4.9e-324);  // the smallest double, not 0
    // Less than half of the smallest subnormal, about 4.94e-324, so it rounds to 0 and not up to
    // that value.
    EXPECT_EQ(ReadBoxNumber("2e-324"), 0.0);
    EXPECT_EQ(ReadBoxNumber("-1e400"), -DBL_MAX);
    // The exponent has more digits than an int can hold, and the mantissa pulls the other way. The
    // reader must neither wrap the exponent round nor let the small mantissa outweigh it. The next
    // line is the mirror case towards 0.
    EXPECT_EQ(ReadBoxNumber("0,0001e99999999999999999"), DBL_MAX);
    EXPECT_EQ(ReadBoxNumber("100000e-99999999999999999"), 0.0);
}

TEST_F(CLocale, HugeValuesWriteBackInFull) {
    // 1e308 has 309 digits, so the buffer holds them with the closing null.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%1.0f", 1e308);
    EXPECT_EQ(WriteFieldValue(MakeFieldFormat("1"), 1e308), expected);
    // The minus and the 309 digits of DBL_MAX.
    EXPECT_EQ(FormatFixed(-DBL_MAX, 1, 0).size(), 310u);
}

// The number of decimals comes straight from the length of the text, so a long input asks for an
// equally long output. No fixed buffer may limit it.
TEST(NumberRulesTest, ManyDecimalsNeverOverflow) {
    const std::string text = "1," + std::string(5000, '5');
    const FieldNumberFormat format = MakeFieldFormat(PrepareBoxText(text));
    EXPECT_EQ(format.precision, 5000);
    // The 5000 decimals, one digit and the point. The text written below has exactly this length,
    // so nothing is padded or cut.
    EXPECT_EQ(format.width, 5002);
    const std::string written = WriteFieldValue(format, ReadBoxNumber(text));
    EXPECT_EQ(written.size(), 5002u);
    EXPECT_EQ(written.substr(0, 6), "1,5555");
}

// A format built by default is not the same as "%1.0f": it has no text, and the value given with
// it is dropped instead of written as a whole number.
TEST(NumberRulesTest, EmptyFormatWritesNothing) {
    EXPECT_EQ(FieldNumberFormat{}.Text(), "");
    EXPECT_EQ(WriteFieldValue(FieldNumberFormat{}, 12.5), "");
}

// The thickness goes in as metres and comes out as millimetres: 0.0456 gives 45,6.
struct ResultLineCase {
    const char* name;
    double thickness;
    const char* text;
};

class ResultLineTest : public ::testing::TestWithParam<ResultLineCase> {};

TEST_P(ResultLineTest, ShowsMillimetresWithOneDecimal) {
    EXPECT_EQ(ResultLineText(GetParam().thickness), GetParam().text);
}

// The choice of wording depends on the thickness before rounding. 0.00001 m is above zero and
// keeps the number line, though it rounds to 0,0 мм, while zero, negative zero and negative values
// get the sentence without a number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineTest,
    ::testing::Values(
        ResultLineCase{"Typical", 0.0456, "Толщина тепловой изоляции = 45,6 мм"},
        // The bare pipe meets the condition: no thickness, and never a negative one.
        ResultLineCase{"Zero", 0.0, "Изоляция по этому условию не требуется"},
        ResultLineCase{"NegativeZero", -0.0, "Изоляция по этому условию не требуется"},
        ResultLineCase{"Negative", -0.00218, "Изоляция по этому условию не требуется"},
        ResultLineCase{"RoundsToZeroButPositive", 0.00001, "Толщина тепловой изоляции = 0,0 мм"},
        ResultLineCase{"ChannelExample", 0.029738808, "Толщина тепловой изоляции = 29,7 мм"},
        ResultLineCase{"LargeThickness", 1.5, "Толщина тепловой изоляции = 1500,0 мм"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CLocale, ResultLineOfAHugeThicknessIsWhole) {
    char expected[400];
    // The same product of 1e300 and 1000 that turns metres into millimetres, so that both sides
    // format the same double. The result has 304 digits and fits the buffer.
    std::snprintf(expected, sizeof expected, "%3.1f", 1e300 * 1000.0);
    std::string number(expected);
    // Under the C locale snprintf is sure to print a point, so find succeeds and only the sign has
    // to be changed.
    number[number.find('.')] = ',';
    EXPECT_EQ(ResultLineText(1e300), "Толщина тепловой изоляции = " + number + " мм");
}

TEST_F(CLocale, FormatsLikePrintf) {
    // Ties such as 0.5, 1.5, 2.5 and 0.125 are exact in binary and round to the even digit. Values
    // such as 2.675 are not exact: the double lies just below, so two decimals give 2.67. Negative
    // zero must keep its sign, and 1e-300 must come out as zeros.
    const double values[] = {0.0,   -0.0,       0.5,     1.5,       2.5,     0.05,
                             0.125, 1e22,       123.456, -99.95,    1e-300,  4.35,
                             2.675, 1e15 + 0.3, 0.045,   58.564477, -0.0005, 7.0 / 3.0};
    for (double v : values) {
        for (int precision = 0; precision <= 12; ++precision) {
            char expected[512];
            // The width is passed as precision + 2, as in the box formats, so with no decimals a
            // one-digit value is padded to two characters.
            std::snprintf(expected, sizeof expected, "%*.*f", precision + 2, precision, v);
            EXPECT_EQ(FormatFixed(v, precision + 2, precision), expected) << v << " " << precision;
        }
    }
}

struct ShortestCase {
    const char* name;
    double value;
    const char* text;
};

class ShortestTextTest : public ::testing::TestWithParam<ShortestCase> {};

// The form std::to_chars gives, in every C library and locale.
TEST_P(ShortestTextTest, WritesTheFewestDigitsThatReadBack) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatShortest(c.value), c.text);
    EXPECT_EQ(ReadBoxNumber(c.text), c.value);
}

// The shorter of the fixed and the scientific form is taken, and a tie goes to the fixed one.
// 12300000 and 1.23e+07 both have eight characters, so it stays fixed; 10000000 loses to 1e+07.
// The twenty-digit whole number is shorter in fixed form, which then spells out the exact value of
// the double.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestTextTest,
    ::testing::Values(ShortestCase{"Whole", 108.0, "108"}, ShortestCase{"Half", 0.5, "0.5"},
                      ShortestCase{"Negative", -2.675, "-2.675"},
                      ShortestCase{"NegativeZero", -0.0, "-0"},
                      ShortestCase{"SumOfTenths", 0.1 + 0.2, "0.30000000000000004"},
                      ShortestCase{"Third", 1.0 / 3.0, "0.3333333333333333"},
                      ShortestCase{"TieKeepsFixed", 12300000.0, "12300000"},
                      ShortestCase{"ScientificIsShorter", 1e7, "1e+07"},
                      ShortestCase{"SmallFixed", 0.0001234, "0.0001234"},
                      ShortestCase{"SmallScientific", 1e-5, "1e-05"},
                      ShortestCase{"LargeWholeWrittenExactly", 12345678901234567890.0,
                                   "12345678901234567168"},
                      ShortestCase{"Largest", DBL_MAX, "1.7976931348623157e+308"},
                      ShortestCase{"Smallest", 4.9e-324, "5e-324"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DecimalCommaLocale, ReadingAndWritingIgnoreTheLocale) {
    // Proves that the locale really is in force. Without this check the test could pass under a
    // locale with a decimal point and show nothing.
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 20.5);
    ASSERT_STREQ(probe, "20,5") << "the locale should print a decimal comma";

    // A reader built on strtod would stop at the point in this locale and return 20.
    EXPECT_EQ(ReadBoxNumber("20.5"), 20.5);
    EXPECT_EQ(ReadBoxNumber("20,5"), 20.5);
    EXPECT_EQ(ReadBoxNumber("1,5,7"), 1.5);
    EXPECT_EQ(MakeFieldFormat(PrepareBoxText("0,345")).Text(), "%5.3f");
    EXPECT_EQ(WriteFieldValue(MakeFieldFormat("0.345"), 0.345), "0,345");
    // FormatFixed and FormatShortest keep the point in any locale; the comma is put in only by the
    // functions that write box and result texts.
    EXPECT_EQ(FormatFixed(0.108, 5, 3), "0.108");
    EXPECT_EQ(FormatShortest(20.5), "20.5");
    EXPECT_EQ(ResultLineText(0.0456), "Толщина тепловой изоляции = 45,6 мм");
}

}  // namespace
}  // namespace rezadiv
