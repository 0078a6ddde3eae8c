// Blocks of cells as a spreadsheet puts them on the clipboard.
#include "document/SheetText.h"

#include <gtest/gtest.h>

namespace rezadiv {
namespace {

struct SheetCase {
    const char* name;
    const char* text;
    // The comparison is exact, so the number of rows, the number of cells in each and the empty
    // cells all count.
    SheetRows rows;
};

class ReadSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ReadSheetTest, ReadsTheCellsAsTheSpreadsheetWroteThem) {
    EXPECT_EQ(ReadSheetText(GetParam().text), GetParam().rows);
}

// The last argument makes each case's name part of its test's name, so names must be unique and
// hold only letters and digits. In EmptyCells the blank second line is still a row, with one empty
// cell, while wholly empty text gives no rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadSheetTest,
    ::testing::Values(
        // What Excel copies: CR LF after every row, the last one too.
        SheetCase{"TwoRowsWithTheLastLineEnd", "Т1\t5,9\r\nТ2\t-1,7\r\n",
                  {{"Т1", "5,9"}, {"Т2", "-1,7"}}},
        SheetCase{"NoLastLineEnd", "Т1\t5,9", {{"Т1", "5,9"}}},
        SheetCase{"LineFeedsOnly", "a\nb\n", {{"a"}, {"b"}}},
        SheetCase{"QuotedTabAndLineBreak", "\"x\ty\"\t\"Подача\nобратка\"\r\n",
                  {{"x\ty", "Подача\nобратка"}}},
        SheetCase{"DoubledQuotes", "\"труба \"\"А\"\"\"\tб\r\n", {{"труба \"А\"", "б"}}},
        SheetCase{"QuoteInsideAnUnquotedCell", "5\"\t7\r\n", {{"5\"", "7"}}},
        SheetCase{"EmptyCells", "\t\t3\r\n\r\n", {{"", "", "3"}, {""}}},
        SheetCase{"TrailingEmptyCell", "a\t", {{"a", ""}}},
        SheetCase{"NothingCopied", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteSheetTest, QuotesOnlyTheCellsThatNeedItAndEndsEveryRow) {
    const SheetRows rows{{"5,9", "x\ty", ""}, {"\"А\"", "Подача\nобратка", "5\""}};
    const std::string text = WriteSheetText(rows);
    // A cell with a tab, a line break or a leading quote is quoted, and its own quotes are
    // doubled. The quote in 5" is not the first character, so that cell stays bare.
    EXPECT_EQ(text, "5,9\t\"x\ty\"\t\r\n\"\"\"А\"\"\"\t\"Подача\nобратка\"\t5\"\r\n");
    EXPECT_EQ(ReadSheetText(text), rows);
}

}  // namespace
}  // namespace rezadiv
