#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rezadiv {

// The printf conversion "%<width>.<precision>f" with which a value is written
// back into its box; an empty format writes an empty text.
struct FieldNumberFormat {
    int width = 0;
    int precision = 0;
    bool empty = true;

    std::string Text() const;  // "%5.3f", or "" when empty
    bool operator==(const FieldNumberFormat&) const = default;
};

// A box text made ready for reading: a true minus sign (U+2212) becomes a
// hyphen-minus, its first comma becomes a point, and it is cut at the first "(".
std::string PrepareBoxText(std::string_view text);

// The leading decimal number of a text (blanks skipped; sign, digits, point,
// exponent), or nothing when it has none. The same in every locale. "inf",
// "nan" and hexadecimal texts are not decimal numbers; a number too large for
// a double reads as the largest one of its sign.
std::optional<double> FindLeadingNumber(std::string_view text);

// FindLeadingNumber, or 0 when the text has no leading number.
double ReadLeadingNumber(std::string_view text);

// True when the whole text is one decimal number: a sign, digits with a point
// or a comma, an exponent; nothing before or after it.
bool IsWholeDecimalNumber(std::string_view text);

// The value of a box text: PrepareBoxText, then ReadLeadingNumber.
double ReadBoxNumber(std::string_view text);

// The value of a text as every front end takes a number from it: a box of
// the window or the page, a cell of the list, an argument of the tool. The
// text before any "(" (where a picker or the list puts a note: "108 (Ду100)")
// must be one whole decimal number, blanks around it allowed, read as a box
// reads it; nothing for any other text, so that a stray character reads as
// no number rather than as a part of one ("1O" is not 1).
std::optional<double> ReadWholeNumber(std::string_view text);

// The write-back format of a prepared box text: "%1.0f" without a point,
// otherwise "%<p+2>.<p>f" with p the count of characters after the first point.
FieldNumberFormat MakeFieldFormat(std::string_view preparedText);

// The shortest text in plain decimals, without an exponent, that the box
// rules read back as exactly this number: "100000", "0.0001".
std::string BoxTextOf(double value);

// The write-back format of a number given without a text: that of the box
// holding BoxTextOf(value), "%1.0f" for 108, "%4.2f" for 0.25.
FieldNumberFormat PlainNumberFormat(double value);

// A value written back into its box: formatted, then the first point made a comma.
std::string WriteFieldValue(const FieldNumberFormat& format, double value);

// The first point of a text made a comma.
std::string WithDecimalComma(std::string text);

// Millimetres as typed, to three decimals without trailing zeros, with a
// decimal comma: "108", "21,3".
std::string MillimetreText(double mm);

// A figure with `decimals` digits after a decimal comma: "0,439", "30".
std::string DecimalText(double value, int decimals);

// The result line for the thickness in metres that a calculation came to:
// "Толщина тепловой изоляции = 45,6 мм"; a thickness of zero or less means
// that the bare pipe meets the condition.
std::string ResultLineText(double thickness);
inline constexpr std::string_view NotNeededLine = "Изоляция по этому условию не требуется";

// The result line while there is no thickness: the calculation stopped, or
// has not run.
inline constexpr std::string_view NoResultLine = "Толщина тепловой изоляции = 0,0 мм";

}  // namespace rezadiv
