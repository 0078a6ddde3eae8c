/*
 * Judges input values and words the refusals. BrokenRule and RefuseValue look at one value by the
 * rule of its own input, while BrokenBound looks at the values of a calculation together, since
 * the limit of a wall depends on the diameter. The bounds are a constant table walked in order,
 * and the reader passed in supplies the values and decides which are blank.
 */
#include "calc/InputRules.h"

#include <array>
#include <cmath>

#include "calc/AnnualLoss.h"
#include "engine/AnnualHeatLoss.h"

namespace rezadiv {

namespace {

constexpr Readers ReadByFreezing = ReadByType(static_cast<int>(Calculation::Freezing));

// A pipe has a wall, and a wall thinner than the pipe's radius; the water of
// the freezing method is liquid when it starts.
constexpr std::array<ValueBound, 3> Bounds{{
    {.input = InputId::Wall,
     .readers = ReadByFreezing | ReadByAll,
     .above = 0.0,
     .rule = "нужно больше 0",
     .toolRule = "a thickness above 0 mm"},
    {.input = InputId::Wall,
     .readers = ReadByFreezing | ReadByAll,
     .belowShareOf = InputId::Diameter,
     .share = 0.5,
     .rule = "нужно меньше половины диаметра трубы",
     .toolRule = "a thickness below half the diameter"},
    {.input = InputId::Water,
     .readers = ReadByFreezing,
     .above = 0.0,
     .rule = "нужно выше 0 °C",
     .toolRule = "water above 0 °C"},
}};

// Both comparisons are strict. With a diameter of 57 the limit is 0.5 * 57 = 28.5, so a wall of 28
// holds, while 28.5 and 30 break the bound. The negated first test also makes a NaN break it.
bool Holds(const ValueBound& bound, double value, const ValueReader& valueOf) {
    if (bound.above && !(value > *bound.above)) {
        return false;
    }
    if (bound.belowShareOf) {
        const std::optional<double> other = valueOf(*bound.belowShareOf);
        return !other || value < bound.share * *other;
    }
    return true;
}

}  // namespace

std::span<const ValueBound> ValueBounds() {
    return Bounds;
}

// Table order decides which refusal is seen: a wall of 0 is reported by the first row, before the
// diameter is read. The result points into the constant table, so it stays valid and the caller
// must not free it.
const ValueBound* BrokenBound(Calculation calculation, const ValueReader& valueOf) {
    for (const ValueBound& bound : Bounds) {
        if (!RowIsReadBy(bound, NumberOf(calculation))) {
            continue;
        }
        const std::optional<double> value = valueOf(bound.input);
        if (value && !Holds(bound, *value, valueOf)) {
            return &bound;
        }
    }
    return nullptr;
}

bool IsTemperature(const InputSpec& input) {
    return input.value != nullptr && input.value->rule == InputRule::Temperature;
}

// The comparison is strict, so exactly -273.15 passes.
bool IsBelowAbsoluteZero(const InputSpec& input, double value) {
    return IsTemperature(input) && value < AbsoluteZeroC;
}

std::optional<std::string_view> BrokenRule(const InputSpec& input, double value) {
    if (IsBelowAbsoluteZero(input, value)) {
        return BelowAbsoluteZeroRule;
    }
    const bool hoursOfYear = input.value != nullptr && input.value->rule == InputRule::HoursOfYear;
    // Zero is refused and exactly HoursInYear is accepted; negating the whole range refuses a NaN
    // too.
    if (hoursOfYear && !(value > 0.0 && value <= HoursInYear)) {
        return HeatingHoursRule;
    }
    if (input.value != nullptr && input.value->rule == InputRule::LossFactor &&
        !IsLossFactor(value)) {
        return LossFactorRule;
    }
    return std::nullopt;
}

std::optional<std::string> RefuseValue(const InputSpec& input, std::optional<double> value) {
    // This test comes before the rules because a NaN or positive infinity is not less than
    // absolute zero and would pass as a temperature.
    if (!value || !std::isfinite(*value)) {
        return InputRefusal(input, NeedsNumberRule);
    }
    if (const auto broken = BrokenRule(input, *value)) {
        return InputRefusal(input, *broken);
    }
    return std::nullopt;
}

std::string ChoiceRule(std::string_view set, std::string_view clear) {
    return "нужно «" + std::string(set) + "» или «" + std::string(clear) + "»";
}

std::string NotReadRule(Calculation calculation) {
    return "расчет «" + std::string(CalculationCaption(calculation)) +
           "» не использует эту величину";
}

std::string InputRefusal(const InputSpec& input, std::string_view rule) {
    const std::string_view caption = input.value != nullptr ? input.value->captions.list : "";
    return std::string(caption) + ": " + std::string(rule);
}

}  // namespace rezadiv
