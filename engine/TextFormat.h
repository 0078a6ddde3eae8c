#pragma once

#include <string>

namespace rezadiv {

// The text that printf's "%<width>.<precision>f" gives for `value` in the C
// locale, whatever locale the process runs under, for any width, precision
// and magnitude.
std::string FormatFixed(double value, int width, int precision);

}  // namespace rezadiv
