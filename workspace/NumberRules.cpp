/*
 * Reads numbers out of typed text and writes them back with a decimal comma. ScanDecimal finds how
 * far a number reaches. The lenient readers take a number at the start and ignore what follows it,
 * while ReadWholeNumber allows nothing but blanks around it. FindLeadingNumber and MakeFieldFormat
 * look for a point, so box text goes through PrepareBoxText first. The format keeps the typed
 * number of decimals, which WriteFieldValue then shows again.
 */
#include "workspace/NumberRules.h"

#include <cfloat>
#include <charconv>

#include "engine/TextFormat.h"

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
    std::size_t mantissaEnd = 0;
    std::size_t exponentStart = 0;  // after the "e"; 0 without an exponent
    std::size_t end = 0;
};

// For "-12.5e3x" the mantissa runs from 1 to 5, the exponent starts at 6 and the end is 7. The end
// moves past a lone sign or point too, so callers must test found before they use the positions.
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
    scan.mantissaEnd = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t e = pos + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        // An "e" without digits is not part of the number: "12e+" ends at 2 and the rest is
        // trailing text.
        if (const std::size_t end = SkipDigits(text, e); end > e) {
            scan.exponentStart = pos + 1;
            pos = end;
        }
    }
    scan.end = pos;
    return scan;
}

// The decimal exponent of the leading digit of a number text, used only to
// tell an overflow from an underflow, which the parser does not.
bool Overflows(std::string_view mantissa, std::string_view exponent) {
    long long exp10 = 0;
    for (char c : exponent.substr(exponent.empty() || IsDigit(exponent[0]) ? 0 : 1)) {
        // Growth stops once the exponent passes 100000, so a long run of digits cannot overflow
        // the integer.
        exp10 = exp10 > 100000 ? exp10 : exp10 * 10 + (c - '0');
    }
    if (!exponent.empty() && exponent[0] == '-') {
        exp10 = -exp10;
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    // Counts integer digits from the first nonzero one, or goes negative for a fraction: "123.4"
    // gives 3, "0.001" gives -3.
    const long long lead = firstNonZero < intDigits
                               ? static_cast<long long>(intDigits - firstNonZero)
                               : -static_cast<long long>(firstNonZero - intDigits);
    // The sign is enough because the limits of a double lie far to either side of zero: "1e400"
    // comes to 401, "1e-400" to -399.
    return exp10 + lead > 0;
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
    // Only the first comma is changed, and the text is cut at the first bracket: "57,5(a)" becomes
    // "57.5".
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
    // The sign is left out because from_chars does not accept a plus; it is applied again on
    // return.
    const std::string_view number = text.substr(scan.mantissaStart, scan.end - scan.mantissaStart);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    // from_chars leaves the value untouched here, so it is set by hand: DBL_MAX for "1e400", 0 for
    // "1e-400". The result therefore stays finite.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa =
            text.substr(scan.mantissaStart, scan.mantissaEnd - scan.mantissaStart);
        const std::string_view exponent =
            scan.exponentStart > 0 ? text.substr(scan.exponentStart, scan.end - scan.exponentStart)
                                   : "";
        value = Overflows(mantissa, exponent) ? DBL_MAX : 0.0;
    }
    return scan.negative ? -value : value;
}

double ReadLeadingNumber(std::string_view text) {
    // Text without a number reads as 0, just like a typed zero; FindLeadingNumber tells the two
    // apart.
    return FindLeadingNumber(text).value_or(0.0);
}

bool IsWholeDecimalNumber(std::string_view text) {
    // Takes a point or a comma but skips no blanks, so "12,5" passes and "12,5 " does not.
    const NumberScan scan = ScanDecimal(text, 0, ".,");
    return scan.found && scan.end == text.size();
}

double ReadBoxNumber(std::string_view text) {
    return ReadLeadingNumber(PrepareBoxText(text));
}

std::optional<double> FindBoxNumber(std::string_view text) {
    return FindLeadingNumber(PrepareBoxText(text));
}

std::optional<double> ReadWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Needed before the read below, which would take "12abc" as 12.
    if (!IsWholeDecimalNumber(text)) {
        return std::nullopt;
    }
    return ReadBoxNumber(text);
}

FieldNumberFormat MakeFieldFormat(std::string_view preparedText) {
    const auto point = preparedText.find('.');
    if (point == std::string_view::npos) {
        return {1, 0, false};
    }
    const int decimals = static_cast<int>(preparedText.size() - point - 1);
    // "12.50" has 2 decimals and gets width 4, room for one digit, the point and the decimals;
    // longer numbers simply run wider.
    return {decimals + 2, decimals, false};
}

std::string WithDecimalComma(std::string text) {
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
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

// Takes metres and shows millimetres with one decimal: 0.0405 reads as 40,5 мм. Zero, negative and
// NaN thicknesses get the line that none is needed.
std::string ResultLineText(double thickness) {
    // Not "> 0": a thickness that is not a number is no answer either.
    if (!(thickness > 0.0)) {
        return std::string(NotNeededLine);
    }
    return WithDecimalComma("Толщина тепловой изоляции = " + FormatFixed(thickness * 1000.0, 3, 1) +
                            " мм");
}

}  // namespace rezadiv
