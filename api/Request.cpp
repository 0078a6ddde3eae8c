#include "api/Request.h"

#include <string_view>

#include "calc/OperatingHours.h"

namespace rezadiv::api {

void AddValue(Request& request, const RequestValue& value) {
    ApplyValue(request.inputs, value);
    if (value.typed && value.input->value != nullptr) {
        request.typed.insert_or_assign(value.input->value->id, *value.typed);
    }
}

CalcInputs TypeInputs(const Request& request) {
    const int type = TypeOf(request.calculation).value_or(0);
    CalcInputs inputs = InputsForType(request.inputs, type);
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
    if (const auto type = TypeOf(request.calculation)) {
        GiveScreenStartHours(inputs, *type);
    }
    // Hours not known stop the criterion that needs them, when it runs.
    const auto problem = HoursProblem(inputs, NumberOf(request.calculation));
    return problem && inputs.over5000Hours && inputs.heatingSeason ? problem : std::nullopt;
}

LackingInputs LackOf(const PipeInputs& inputs) {
    LackingInputs lacking;
    for (const std::string_view name : {"coolant", "diameter"}) {
        if (!inputs.Given(name)) {
            lacking.values.push_back(FindInput(name));
        }
    }
    if (!inputs.Given("air")) {
        if (inputs.indoors.value_or(false)) {
            lacking.air = AirLack::IndoorAir;
        } else if (inputs.site == nullptr) {
            lacking.air = AirLack::AirOrSite;
        }
    }
    return lacking;
}

}  // namespace rezadiv::api
