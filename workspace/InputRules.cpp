/*
 * Checks values against the rules of their inputs and words the refusals. RefuseValue makes the
 * whole check, first for a finite number and then through BrokenRule; InputRefusal puts the
 * input's caption before the rule that was broken.
 */
#include "workspace/InputRules.h"

#include <cmath>

#include "workspace/ProjectColumns.h"

namespace rezadiv {

bool IsTemperature(const InputSpec& input) {
    return input.kind == InputKind::Value && input.unit == "°C";
}

// The comparison is strict, so absolute zero itself is accepted.
bool IsBelowAbsoluteZero(const InputSpec& input, double value) {
    return IsTemperature(input) && value < AbsoluteZeroC;
}

std::optional<std::string_view> BrokenRule(const InputSpec& input, double value) {
    if (IsBelowAbsoluteZero(input, value)) {
        return BelowAbsoluteZeroRule;
    }
    return std::nullopt;
}

std::optional<std::string> RefuseValue(const InputSpec& input, std::optional<double> value) {
    // This must come first: NaN compares false with everything and would pass the temperature
    // rule.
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

std::string NotReadRule(int calculation) {
    return "расчет «" + std::string(CalculationCaption(calculation)) + "» не использует эту величину";
}

std::string InputRefusal(const InputSpec& input, std::string_view rule) {
    return std::string(InputCaption(input.name)) + ": " + std::string(rule);
}

}  // namespace rezadiv
