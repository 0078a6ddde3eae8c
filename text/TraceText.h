#pragma once

#include <string_view>
#include <vector>

#include "engine/MethodTrace.h"

namespace rezadiv {

// How the protocol and the tool's JSON name what a method's trace holds.

// Units the steps state their values in.
namespace units {
inline constexpr std::string_view Celsius = "°C";
inline constexpr std::string_view Metre = "м";
inline constexpr std::string_view Millimetre = "мм";
inline constexpr std::string_view Hour = "ч";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view WattPerMetre = "Вт/м";
inline constexpr std::string_view Alpha = "Вт/(м²·°C)";
inline constexpr std::string_view Lambda = "Вт/(м·°C)";
inline constexpr std::string_view LambdaSlope = "Вт/(м·°C²)";
inline constexpr std::string_view Resistance = "м·°C/Вт";
inline constexpr std::string_view Pressure = "мм рт. ст.";
inline constexpr std::string_view SquareMetre = "м²";
inline constexpr std::string_view HeatCapacity = "Вт·ч/(м·°C)";
inline constexpr std::string_view Density = "кг/м³";
inline constexpr std::string_view SpecificHeat = "Вт·ч/(кг·°C)";
inline constexpr std::string_view LatentHeat = "Вт·ч/кг";
}  // namespace units

// A quantity's symbol, as the formulas name it ("q_н"), and its unit; the
// unit is empty for a pure number.
struct TermText {
    std::string_view symbol;
    std::string_view unit;
};
TermText TextOf(Term term);

// A step's caption and its formula with the symbols in braces
// ("({t_w} + 40) / 2"); the formula is empty for a step that states a figure.
struct StepText {
    std::string_view caption;
    std::string_view formula;
};
StepText TextOf(StepId step);

// An iteration's caption, the equation it solves and its columns ("№" first).
struct IterationText {
    std::string_view caption;
    std::string_view equation;
    std::vector<std::string_view> columns;
};
const IterationText& TextOf(IterationId iteration);

}  // namespace rezadiv
