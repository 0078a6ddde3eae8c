#include "text/NumberRules.h"

#include <cmath>

#include "text/TextFormat.h"

namespace rezadiv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks that the C library skips before a number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipDigits(std::string_view s, std::size_t pos) {
    while (pos < s.size() && IsDigit(s[pos])) {
        ++pos;
    }
    return pos;
}

// Where the decimal number that starts at a position lies: sign, digits, one
// of `points` with more digits, and an exponent when digits follow the "e".
struct NumberScan {
    bool found = false;  // at least one digit
    bool negative = false;
    std::size_t mantissaStart = 0;  // after the sign
    std::size_t end = 0;
};

NumberScan ScanDecimal(std::string_view text, std::size_t pos, std::string_view points) {
    NumberScan scan;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        scan.negative = text[pos] == '-';
        ++pos;
    }
    scan.mantissaStart = pos;
    pos = SkipDigits(text, pos);
    scan.found = pos > scan.mantissaStart;
    if (pos < text.size() && points.find(text[pos]) != std::string_view::npos) {
        const std::size_t fractionStart = pos + 1;
        pos = SkipDigits(text, fractionStart);
        scan.found = scan.found || pos > fractionStart;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t e = pos + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        if (const std::size_t end = SkipDigits(text, e); end > e) {
            pos = end;
        }
    }
    scan.end = pos;
    return scan;
}

}  // namespace

std::string FieldNumberFormat::Text() const {
    if (empty) {
        return {};
    }
    return "%" + std::to_string(width) + "." + std::to_string(precision) + "f";
}

std::string PrepareBoxText(std::string_view text) {
    std::string prepared(text);
    // The minus sign the program itself prints ("−23 °C") reads as a hyphen.
    constexpr std::string_view TrueMinus = "\u2212";
    for (auto minus = prepared.find(TrueMinus); minus != std::string::npos;
         minus = prepared.find(TrueMinus, minus + 1)) {
        prepared.replace(minus, TrueMinus.size(), "-");
    }
    if (const auto comma = prepared.find(','); comma != std::string::npos) {
        prepared[comma] = '.';
    }
    if (const auto bracket = prepared.find('('); bracket != std::string::npos) {
        prepared.resize(bracket);
    }
    return prepared;
}

std::optional<double> FindLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    const NumberScan scan = ScanDecimal(text, pos, ".");
    if (!scan.found) {
        return std::nullopt;
    }
    const double value =
        ParseDecimal(text.substr(scan.mantissaStart, scan.end - scan.mantissaStart));
    return scan.negative ? -value : value;
}

double ReadLeadingNumber(std::string_view text) {
    return FindLeadingNumber(text).value_or(0.0);
}

bool IsWholeDecimalNumber(std::string_view text) {
    const NumberScan scan = ScanDecimal(text, 0, ".,");
    return scan.found && scan.end == text.size();
}

double ReadBoxNumber(std::string_view text) {
    return ReadLeadingNumber(PrepareBoxText(text));
}

std::optional<double> ReadWholeNumber(std::string_view text) {
    const std::string prepared = PrepareBoxText(text);
    std::string_view number = prepared;
    while (!number.empty() && IsBlank(number.front())) {
        number.remove_prefix(1);
    }
    while (!number.empty() && IsBlank(number.back())) {
        number.remove_suffix(1);
    }
    if (!IsWholeDecimalNumber(number)) {
        return std::nullopt;
    }
    return ReadLeadingNumber(number);
}

FieldNumberFormat MakeFieldFormat(std::string_view preparedText) {
    const auto point = preparedText.find('.');
    if (point == std::string_view::npos) {
        return {1, 0, false};
    }
    const int decimals = static_cast<int>(preparedText.size() - point - 1);
    return {decimals + 2, decimals, false};
}

std::string BoxTextOf(double value) {
    return FormatShortestPlain(value);
}

FieldNumberFormat PlainNumberFormat(double value) {
    // Most values have a few decimals, and the shortest text of a double is
    // dear to find. The first count of decimals d at which the whole number N
    // nearest to value · 10^d reads back as value, as N / 10^d, is the
    // shortest text's: a text of d decimals either reads back to the value or
    // lies far beyond the rounding of the product.
    constexpr int FewDecimals = 6;
    if (std::fabs(value) < 1e9) {
        double scale = 1.0;
        for (int decimals = 0; decimals <= FewDecimals; ++decimals, scale *= 10.0) {
            if (std::round(value * scale) / scale == value) {
                return decimals == 0 ? FieldNumberFormat{1, 0, false}
                                     : FieldNumberFormat{decimals + 2, decimals, false};
            }
        }
    }
    return MakeFieldFormat(BoxTextOf(value));
}

std::string WithDecimalComma(std::string text) {
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

std::string MillimetreText(double mm) {
    std::string text = FormatFixed(mm, 0, 3);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        } else {
            text[point] = ',';
        }
    }
    return text;
}

std::string DecimalText(double value, int decimals) {
    return WithDecimalComma(FormatFixed(value, 1, decimals));
}

std::string WriteFieldValue(const FieldNumberFormat& format, double value) {
    if (format.empty) {
        return {};
    }
    return WithDecimalComma(FormatFixed(value, format.width, format.precision));
}

std::string ResultLineText(double thickness) {
    // Not "> 0": a thickness that is not a number is no answer either.
    if (!(thickness > 0.0)) {
        return std::string(NotNeededLine);
    }
    return WithDecimalComma("Толщина тепловой изоляции = " + FormatFixed(thickness * 1000.0, 3, 1) +
                            " мм");
}

}  // namespace rezadiv
