#include "api/Request.h"

#include <string_view>

namespace rezadiv::api {

CalcInputs TypeInputs(const Request& request) {
    const int type = TypeOf(request.calculation).value_or(0);
    CalcInputs inputs = InputsForType(AllInputs(request), type);
    // A value read from a text is stated with the decimals it was typed with.
    for (const RequestValue& value : request.values) {
        const int field = InputField(*value.input, type);
        if (value.typed && field != 0) {
            inputs.formats[field] = *value.typed;
        }
    }
    inputs.site = request.site;
    return inputs;
}

PipeInputs AllInputs(const Request& request) {
    PipeInputs inputs;
    for (const RequestValue& value : request.values) {
        ApplyValue(inputs, value);
    }
    return inputs;
}

LackingInputs LackOf(const PipeInputs& inputs, bool site) {
    LackingInputs lacking;
    for (const std::string_view name : {"coolant", "diameter"}) {
        if (!inputs.Given(name)) {
            lacking.values.push_back(FindInput(name));
        }
    }
    if (!inputs.Given("air")) {
        if (inputs.indoors.value_or(false)) {
            lacking.air = AirLack::IndoorAir;
        } else if (!site) {
            lacking.air = AirLack::AirOrSite;
        }
    }
    return lacking;
}

}  // namespace rezadiv::api
