#include "engine/TextFormat.h"

#include <charconv>
#include <cmath>

namespace rezadiv {

namespace {

// The longest fixed-notation text of a double: sign, 309 integer digits, point.
constexpr std::size_t MaxFixedOverhead = 320;

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
    precision = precision < 0 ? 0 : precision;
    std::string text(MaxFixedOverhead + static_cast<std::size_t>(precision), '\0');
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else {
        const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::fixed, precision);
        text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    }
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

}  // namespace rezadiv
