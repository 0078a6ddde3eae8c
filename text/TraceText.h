#pragma once

#include <string_view>
#include <vector>

#include "engine/Criterion.h"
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

// A quantity's symbol, as the formulas name it, with the protocol's marks of
// its subscript ("q_{н}", document/ProtocolRuns.h), and the unit of the value
// the method holds; the unit is empty for a pure number.
struct TermText {
    std::string_view symbol;
    std::string_view unit;
};
TermText TextOf(Term term);

// A step's caption and its formula with each symbol in braces
// ("({t_{w}} + 40) / 2"): a brace after "_" or "^" is a mark of the symbol,
// any other opens a symbol. The formula is empty for a step that states a
// figure.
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

// The balance a criterion's method solves, in its physical form, written
// once before its figures, so that the terms "a" and "b" and the iterations
// read as its solution. Whether it names K, the factor of the additional
// losses, which the steps state only where it is not 1.
struct BalanceText {
    std::string_view text;
    bool namesLossFactor = false;
};
BalanceText TextOf(Criterion criterion);

}  // namespace rezadiv
