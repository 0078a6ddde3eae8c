/*
 * Turns one named input of a request into a checked value or a refusal. RequestInput finds the
 * input's spec and confirms that the calculation reads it; the spec then goes to the text or the
 * number reader, which choose a check by the input's kind. ApplyValue stores an accepted value in
 * the pipe's inputs. A RequestValue keeps a pointer to its spec, so the spec has to outlive it.
 */
#include "api/RequestValue.h"

#include <cmath>

#include "calc/InputRules.h"
#include "calc/SupportsChoice.h"
#include "engine/NormFluxTables.h"
#include "text/TextFormat.h"

namespace rezadiv::api {

namespace {

InputRefused Refused(InputFault fault, const InputSpec& input, std::string given) {
    return {fault, std::string(input.name), std::move(given)};
}

// A number checked against the rules of its input.
ReadValue NumberOf(const InputSpec& input, double number, std::string given,
                   std::optional<FieldNumberFormat> typed) {
    // Infinity and NaN are refused first, because NaN compares false with any limit and could pass
    // a range check.
    if (!std::isfinite(number)) {
        return Refused(InputFault::NeedsNumber, input, std::move(given));
    }
    if (IsBelowAbsoluteZero(input, number)) {
        return Refused(InputFault::BelowAbsoluteZero, input, std::move(given));
    }
    // Hours of a year have a fault of their own since their limits are worded differently. The
    // rule is read through input.value, so only inputs of kind Value may come here.
    if (BrokenRule(input, number)) {
        return Refused(input.value->rule == InputRule::HoursOfYear ? InputFault::OutsideAYear
                                                                   : InputFault::BreaksRule,
                       input, std::move(given));
    }
    return RequestValue{&input, number, typed};
}

ReadValue FlagOf(Calculation calculation, const InputSpec& input, std::optional<bool> flag,
                 std::string given) {
    if (!flag) {
        return Refused(InputFault::BadChoice, input, std::move(given));
    }
    // The choice is recognized by its pointer to member. For a calculation always done indoors,
    // the flag true is accepted as redundant and only false is refused.
    if (input.choice == &OptionChoices::indoors && IsAlwaysIndoors(calculation) && !*flag) {
        return Refused(InputFault::AlwaysIndoors, input, std::move(given));
    }
    return RequestValue{&input, *flag, std::nullopt};
}

ReadValue RegionOf(const InputSpec& input, std::optional<int> region, std::string given) {
    if (!region) {
        return Refused(InputFault::BadRegion, input, std::move(given));
    }
    return RequestValue{&input, *region, std::nullopt};
}

ReadValue SupportsOf(const InputSpec& input, std::optional<Supports> supports, std::string given) {
    if (!supports) {
        return Refused(InputFault::BadSupports, input, std::move(given));
    }
    return RequestValue{&input, *supports, std::nullopt};
}

}  // namespace

std::variant<const InputSpec*, InputRefused> RequestInput(Calculation calculation,
                                                          std::string_view name) {
    const InputSpec* input = FindInput(name);
    if (input == nullptr) {
        return InputRefused{InputFault::Unknown, std::string(name), {}};
    }
    if (!CalculationReads(calculation, *input)) {
        return Refused(InputFault::NotRead, *input, {});
    }
    return input;
}

ReadValue ReadTextValue(Calculation calculation, const InputSpec& input, std::string_view text) {
    std::string given(text);
    switch (input.kind) {
        case InputKind::Choice:
            return FlagOf(calculation, input, ParseChoiceWord(input, text), std::move(given));
        case InputKind::Region:
            return RegionOf(input, ParseRegion(text), std::move(given));
        case InputKind::Supports:
            return SupportsOf(input, ParseSupportsWord(text), std::move(given));
        // Numbers are handled after the switch. With no default case, a compiler that checks enum
        // switches can report a kind added later.
        case InputKind::Value:
            break;
    }
    const std::optional<double> number = ReadWholeNumber(text);
    if (!number) {
        return Refused(InputFault::NeedsNumber, input, std::move(given));
    }
    return NumberOf(input, *number, std::move(given), MakeFieldFormat(PrepareBoxText(text)));
}

ReadValue ReadNumberValue(Calculation calculation, const InputSpec& input, double number) {
    std::string given = FormatShortest(number);
    switch (input.kind) {
        case InputKind::Choice:
            // A choice is given by word, so the empty flag turns any number into a BadChoice
            // refusal.
            return FlagOf(calculation, input, std::nullopt, std::move(given));
        case InputKind::Region: {
            // The range is tested before the cast, since converting a double that does not fit an
            // int is undefined. 2 is an item; 2.5 fails the trunc test, and -1, NaN and
            // RegionCount itself fail the range.
            const bool item = number >= 0 && number < RegionCount && std::trunc(number) == number;
            return RegionOf(input, item ? std::optional<int>(int(number)) : std::nullopt,
                            std::move(given));
        }
        case InputKind::Supports:
            return SupportsOf(input, std::nullopt, std::move(given));
        case InputKind::Value:
            break;
    }
    return NumberOf(input, number, std::move(given), std::nullopt);
}

void ApplyValue(PipeInputs& inputs, const RequestValue& value) {
    // The type held by the variant decides where the value goes. The last branch expects a double,
    // and std::get throws on anything else, so a type added to the variant needs a branch here. A
    // number applied again for the same id replaces the earlier one.
    if (const bool* flag = std::get_if<bool>(&value.value)) {
        *ChoiceFlag(inputs, value.input->option->id) = *flag;
    } else if (const int* region = std::get_if<int>(&value.value)) {
        inputs.region = *region;
    } else if (const auto* supports = std::get_if<Supports>(&value.value)) {
        inputs.supports = *supports;
    } else {
        inputs.values.insert_or_assign(value.input->value->id, std::get<double>(value.value));
    }
}

}  // namespace rezadiv::api
