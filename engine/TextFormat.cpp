#include "engine/TextFormat.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/CLocale.h"

namespace rezadiv {

namespace {

// The longest fixed-notation text of a double: sign, 309 integer digits, point.
constexpr std::size_t MaxFixedOverhead = 320;

// Enough significant digits to tell every double from its neighbours.
constexpr int MaxSignificantDigits = 17;

// printf of one double by a format in the C locale; the caller holds the locale.
std::string Printed(const char* format, int precision, double value, std::size_t room) {
    std::string text(room + 1, '\0');
    const int n = std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

double Parsed(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
    precision = precision < 0 ? 0 : precision;
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else {
        const ScopedCLocale c;
        text = Printed("%.*f", precision, value,
                       MaxFixedOverhead + static_cast<std::size_t>(precision));
    }
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                 : (value < 0 ? "-inf" : "inf");
    }
    const ScopedCLocale c;
    // The fewest significant digits that read back as the value.
    int digits = 1;
    std::string scientific;
    for (; digits <= MaxSignificantDigits; ++digits) {
        scientific = Printed("%.*e", digits - 1, value, MaxFixedOverhead);
        if (Parsed(scientific) == value) {
            break;
        }
    }
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // Fixed notation with the same digits; a whole number of more digits
    // than those is written out exactly, as std::to_chars writes it.
    const int decimals = exponent >= digits - 1 ? 0 : digits - 1 - exponent;
    std::string fixed = Printed("%.*f", decimals, value, MaxFixedOverhead);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

double ParseDecimal(std::string_view text) {
    double value = 0.0;
    {
        const ScopedCLocale c;
        value = Parsed(std::string(text));
    }
    if (std::isinf(value)) {
        return value < 0 ? -DBL_MAX : DBL_MAX;
    }
    return value;
}

}  // namespace rezadiv
