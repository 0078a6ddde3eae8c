/*
 * Gathers the inputs of one calculation request and prepares them for the run. Values are added
 * one by one, then the hours are settled, the bounds checked and the inputs of a single type drawn
 * from the same Request.
 */
#include "api/Request.h"

#include <string_view>

#include "calc/OperatingHours.h"
#include "text/TextFormat.h"

namespace rezadiv::api {

void AddValue(Request& request, const RequestValue& value) {
    ApplyValue(request.inputs, value);
    // An option has no value entry and so no id to keep a format under.
    if (value.typed && value.input->value != nullptr) {
        request.typed.insert_or_assign(value.input->value->id, *value.typed);
    }
}

std::optional<InputRefused> RefuseBounds(const Request& request) {
    const ValueBound* broken = BrokenBound(request.inputs, request.calculation, true);
    if (broken == nullptr) {
        return std::nullopt;
    }
    const InputRow& row = RowOf(broken->input);
    const std::optional<double> given = request.inputs.Given(broken->input);
    return InputRefused{InputFault::OutOfBounds, std::string(row.name),
                        given ? FormatShortest(*given) : StartTextOf(row), broken};
}

CalcInputs TypeInputs(const Request& request) {
    // All criteria have no type number; 0 stands in, and the IsCalcType test below guards FieldOf
    // against it.
    const int type = TypeOf(request.calculation).value_or(0);
    CalcInputs inputs = InputsForType(request.inputs, type);
    if (request.namesBlanks) {
        inputs.namesBlanksAs = request.calculation;
    }
    // A value read from a text is stated with the decimals it was typed with.
    for (const auto& [id, format] : request.typed) {
        const InputRow& row = RowOf(id);
        if (IsCalcType(type) && IsReadBy(row, type)) {
            inputs.formats[FieldOf(row, type)] = format;
        }
    }
    return inputs;
}

std::optional<std::string> SettleHours(Request& request) {
    PipeInputs& inputs = request.inputs;
    // This must precede GiveScreenStartHours, or a start option would be recorded as given.
    request.sources = SourcesOf(inputs, GivenIn::Request);
    if (const auto type = TypeOf(request.calculation)) {
        GiveScreenStartHours(inputs, *type);
    }
    // Hours not known stop the criterion that needs them, when it runs.
    const auto problem = HoursProblem(inputs, NumberOf(request.calculation));
    // Only an hours option and a season given together are refused here.
    return problem && inputs.over5000Hours && inputs.heatingSeason ? problem : std::nullopt;
}

}  // namespace rezadiv::api
