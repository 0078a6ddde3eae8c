#include <gtest/gtest.h>

#include <string>

#include "document/SheetLines.h"

namespace rezadiv {
namespace {

struct WrapCase {
    const char* text;
    int width;
    int lines;
};

class WrappedLineCountTest : public ::testing::TestWithParam<WrapCase> {};

// A line holds one character less than the column's width.
TEST_P(WrappedLineCountTest, CountsTheLinesOfAWrappedHead) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrappedLineCount(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Heads, WrappedLineCountTest,
    ::testing::Values(
        WrapCase{"", 14, 1}, WrapCase{"№", 5, 1}, WrapCase{"Длина, м", 14, 1},
        // Letters, not bytes: 13 Cyrillic letters are 26 bytes and still fit.
        WrapCase{"Толщинаизолящ", 14, 1}, WrapCase{"Толщинаизолящи", 14, 2},
        WrapCase{"Температура воздуха, °C", 14, 2},
        // A word longer than the line breaks inside, its rest goes on.
        WrapCase{"Коэффициент дополнительных потерь", 14, 3},
        WrapCase{"Теплопроводность грунта, Вт/(м·°C)", 14, 3},
        WrapCase{"abcdefghijklmnopqrstuvwxyz", 14, 2}, WrapCase{"abcdefghijklmnopqrstuvwxyz!", 14, 3},
        // Runs of blanks and blanks at the ends make no words.
        WrapCase{"  a   b  ", 14, 1}, WrapCase{"ab cd", 1, 4}, WrapCase{"Сообщения", 50, 1}));

}  // namespace
}  // namespace rezadiv
