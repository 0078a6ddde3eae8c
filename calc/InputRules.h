#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/CalcTypes.h"

namespace rezadiv {

// What a value of an input must be, wherever it comes from: a box of the
// window, a cell of the list, the project file or the command line. Each
// front end refuses a value that breaks a rule, naming the field its own way.

// No temperature lies below absolute zero, in °C.
inline constexpr double AbsoluteZeroC = -273.15;

// The rules as a Russian refusal states them after the field's name.
inline constexpr std::string_view NeedsNumberRule = "нужно число";
inline constexpr std::string_view BelowAbsoluteZeroRule = "ниже абсолютного нуля (-273,15 °C)";
inline constexpr std::string_view RegionChoiceRule = "нужен район из списка или число от 0 до 5";
inline constexpr std::string_view SupportsChoiceRule = "нужны опоры из списка";
inline constexpr std::string_view CalculationChoiceRule = "нужен расчет из списка";
inline constexpr std::string_view AlwaysIndoorsRule = "этот расчет всегда ведется в помещении";
// The hours of a heating period given for a pipe: above 0, at most a year.
inline constexpr std::string_view HeatingHoursRule = "нужно число часов больше 0, не более 8760";

// A bound a value keeps in the calculations that read it so, besides being
// a finite number (and a temperature not below absolute zero): above a
// figure, or below a share of another input's value as the calculation reads
// it. The rule as a Russian refusal states it after the field's name, and in
// the tool's words after "--wall needs ".
struct ValueBound {
    InputId input;
    Readers readers;  // the calculations it holds in
    std::optional<double> above{};
    // Below `share` of this input's value.
    std::optional<InputId> belowShareOf{};
    double share = 1.0;
    std::string_view rule{};
    std::string_view toolRule{};
};

// The bounds, in the order they are checked.
std::span<const ValueBound> ValueBounds();

// A value of the inputs as the calculation reads it, or none for a blank.
using ValueReader = std::function<std::optional<double>(InputId)>;

// The first bound the values of a calculation break, each value read by
// `valueOf`; a bound on a blank, or on a share of a blank, cannot be broken.
// Nothing when every bound holds.
const ValueBound* BrokenBound(Calculation calculation, const ValueReader& valueOf);

// "нужно «в помещении» или «на открытом воздухе»": a choice's two captions.
std::string ChoiceRule(std::string_view set, std::string_view clear);

// "расчет «против конденсации» не использует эту величину".
std::string NotReadRule(Calculation calculation);

// True for an input that holds a temperature in °C.
bool IsTemperature(const InputSpec& input);

// True for a temperature below absolute zero; false for any other input.
bool IsBelowAbsoluteZero(const InputSpec& input, double value);

// The rule that a value of the input breaks, or nothing.
std::optional<std::string_view> BrokenRule(const InputSpec& input, double value);

// Why a value cannot be calculated as the input: none or not a finite
// number ("нужно число"), or a rule it breaks, as a refusal that names the
// input; nothing when it can.
std::optional<std::string> RefuseValue(const InputSpec& input, std::optional<double> value);

// A refusal that names the input as the list does: "Температура
// теплоносителя: ниже абсолютного нуля (-273,15 °C)".
std::string InputRefusal(const InputSpec& input, std::string_view rule);

}  // namespace rezadiv
