#include "calc/InputRules.h"

#include <cmath>

#include "calc/AnnualLoss.h"

namespace rezadiv {

bool IsTemperature(const InputSpec& input) {
    return input.value != nullptr && input.value->rule == InputRule::Temperature;
}

bool IsBelowAbsoluteZero(const InputSpec& input, double value) {
    return IsTemperature(input) && value < AbsoluteZeroC;
}

std::optional<std::string_view> BrokenRule(const InputSpec& input, double value) {
    if (IsBelowAbsoluteZero(input, value)) {
        return BelowAbsoluteZeroRule;
    }
    if (input.value != nullptr && input.value->rule == InputRule::LossFactor &&
        !IsLossFactor(value)) {
        return LossFactorRule;
    }
    return std::nullopt;
}

std::optional<std::string> RefuseValue(const InputSpec& input, std::optional<double> value) {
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
