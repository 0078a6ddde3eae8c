#pragma once

#include <string>
#include <string_view>

namespace rezadiv {

// The text that printf's "%<width>.<precision>f" gives for `value` in the C
// locale, whatever locale the process runs under, for any width, precision
// and magnitude.
std::string FormatFixed(double value, int width, int precision);

// The shortest text that reads back as exactly `value`, in the form C++'s
// std::to_chars gives without a format: the fewer characters of fixed and
// scientific notation, fixed on a tie ("108", "0.5", "1e+20", "-0").
std::string FormatShortest(double value);

// The same digits written out without an exponent, as a person types a
// number: "100000" for 1e+05, "0.00000015" for 1.5e-07.
std::string FormatShortestPlain(double value);

// The double nearest to a decimal text of digits, a point and an exponent,
// read in the C locale; a number beyond a double reads as the largest one of
// its sign, one too small for it as 0.
double ParseDecimal(std::string_view text);

}  // namespace rezadiv
