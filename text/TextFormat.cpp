#include "text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/CLocale.h"

namespace rezadiv {

namespace {

// The longest fixed-notation text of a double: sign, 309 integer digits, point.
constexpr std::size_t MaxFixedOverhead = 320;

// Enough significant digits to tell every double from its neighbours.
constexpr int MaxSignificantDigits = 17;

// The usual numbers take a short path of exact integer arithmetic, the same
// in every C library; the C library's conversions, which are exact too but
// slow where long double is emulated (WebAssembly), take the rest.
using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();
constexpr int MaxShortDecimals = 19;

// Every power of ten up to 1e22 is a double exactly.
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPowerOfTen = 22;
// A whole number of up to 15 digits is a double exactly.
constexpr int MaxExactDigits = 15;

// printf of one double by a format in the C locale; the caller holds the locale.
std::string Printed(const char* format, int precision, double value, std::size_t room) {
    std::string text(room + 1, '\0');
    const int n = std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

std::string DigitsOf(Wide n) {
    std::string digits;
    // Wide division is slow; most numbers fit 64 bits.
    while (n > UINT64_MAX) {
        digits += static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    auto narrow = static_cast<std::uint64_t>(n);
    do {
        digits += static_cast<char>('0' + static_cast<int>(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    return {digits.rbegin(), digits.rend()};
}

int BitLength(Wide n) {
    int bits = 0;
    for (; n != 0; n >>= 1) {
        ++bits;
    }
    return bits;
}

// The exact value of |value| x 10^decimals rounded half to even, as printf
// rounds it; nothing when it does not fit the short path.
std::optional<Wide> ScaledAndRounded(double magnitude, int decimals) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    // magnitude = mantissa x 2^shift exactly, the mantissa below 2^53.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    const Wide scaled = Wide(mantissa) * PowersOfTen[static_cast<std::size_t>(decimals)];
    if (shift >= 0) {
        if (BitLength(scaled) + shift > 127) {
            return std::nullopt;
        }
        return scaled << shift;
    }
    const int drop = -shift;
    if (drop > 120) {
        return Wide(0);  // the scaled value is below a quarter: it rounds to 0
    }
    Wide whole = scaled >> drop;
    const Wide rest = scaled - (whole << drop);
    const Wide half = Wide(1) << (drop - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) {
        ++whole;
    }
    return whole;
}

std::optional<std::string> ShortFixed(double value, int precision) {
    if (precision > MaxShortDecimals) {
        return std::nullopt;
    }
    const auto scaled = ScaledAndRounded(std::fabs(value), precision);
    if (!scaled) {
        return std::nullopt;
    }
    std::string digits = DigitsOf(*scaled);
    const auto decimals = static_cast<std::size_t>(precision);
    if (digits.size() <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return std::signbit(value) ? "-" + digits : digits;
}

// A decimal text of digits, a point and an exponent, read exactly when its
// digits and its power of ten are both doubles exactly (one rounding of two
// exact numbers); nothing otherwise.
std::optional<double> ShortParse(std::string_view text) {
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            exponent -= point ? 1 : 0;
            if (digits == 0 && c == '0') {
                continue;  // a leading zero is no significant digit
            }
            if (++significant > MaxExactDigits) {
                return std::nullopt;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        } else {
            break;
        }
    }
    if (i < text.size()) {
        if ((text[i] != 'e' && text[i] != 'E') || i + 1 == text.size()) {
            return std::nullopt;
        }
        const bool negative = text[i + 1] == '-';
        i += (text[i + 1] == '-' || text[i + 1] == '+') ? 2 : 1;
        int given = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9' || given > 1000) {
                return std::nullopt;
            }
            given = given * 10 + (text[i] - '0');
        }
        exponent += negative ? -given : given;
    }
    if (digits == 0) {
        return 0.0;
    }
    if (std::abs(exponent) > MaxExactPowerOfTen) {
        return std::nullopt;
    }
    const double power = ExactPowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
    const auto whole = static_cast<double>(digits);
    return exponent < 0 ? whole / power : whole * power;
}

double Parsed(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The shortest text by the C library: the fewest digits in scientific
// notation that read back, then fixed notation when that is not longer.
std::string PrintedShortest(double value) {
    const CNumericLocale numbers;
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

// The shortest text of a value between 1e-5 and 1e15 by the short path:
// the fewest decimals that read back, then scientific notation when shorter.
std::optional<std::string> ShortShortest(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) {
        return std::nullopt;
    }
    for (int decimals = 0; decimals <= MaxShortDecimals; ++decimals) {
        const auto fixed = ShortFixed(value, decimals);
        if (!fixed) {
            return std::nullopt;
        }
        if (ParseDecimal(std::string_view(*fixed).substr(value < 0 ? 1 : 0)) != magnitude) {
            continue;
        }
        // The significant digits and the decimal exponent of the first of them.
        const std::string body = fixed->substr(value < 0 ? 1 : 0);
        const std::size_t pointAt = std::min(body.find('.'), body.size());
        std::string digits =
            body.substr(0, pointAt) + body.substr(std::min(pointAt + 1, body.size()));
        const std::size_t first = digits.find_first_not_of('0');
        const int exponent = static_cast<int>(pointAt) - 1 - static_cast<int>(first);
        digits = digits.substr(first);
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string scientific = (value < 0 ? "-" : "") + digits.substr(0, 1);
        if (digits.size() > 1) {
            scientific += "." + digits.substr(1);
        }
        const int shown = std::abs(exponent);
        scientific += std::string(exponent < 0 ? "e-" : "e+") + (shown < 10 ? "0" : "") +
                      std::to_string(shown);
        return fixed->size() <= scientific.size() ? *fixed : scientific;
    }
    return std::nullopt;
}

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
    precision = precision < 0 ? 0 : precision;
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (auto shortText = ShortFixed(value, precision)) {
        text = std::move(*shortText);
    } else {
        const CNumericLocale numbers;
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
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    if (auto shortText = ShortShortest(value)) {
        return std::move(*shortText);
    }
    return PrintedShortest(value);
}

std::string FormatShortestPlain(double value) {
    std::string text = FormatShortest(value);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    // An exponent is a small whole number, read without the C library.
    const bool negativeExponent = text[e + 1] == '-';
    int exponent = 0;
    for (std::size_t i = e + 2; i < text.size(); ++i) {
        exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) {
        exponent = -exponent;
    }
    std::string sign;
    std::string digits = text.substr(0, e);
    if (digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::ptrdiff_t point = static_cast<std::ptrdiff_t>(digits.size());
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos) {
        digits.erase(dot, 1);
        point = static_cast<std::ptrdiff_t>(dot);
    }
    point += exponent;
    const auto count = static_cast<std::ptrdiff_t>(digits.size());
    if (point <= 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    }
    if (point >= count) {
        return sign + digits + std::string(static_cast<std::size_t>(point - count), '0');
    }
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
}

double ParseDecimal(std::string_view text) {
    if (const auto value = ShortParse(text)) {
        return *value;
    }
    double value = 0.0;
    {
        const CNumericLocale numbers;
        value = Parsed(std::string(text));
    }
    if (std::isinf(value)) {
        return value < 0 ? -DBL_MAX : DBL_MAX;
    }
    return value;
}

}  // namespace rezadiv
