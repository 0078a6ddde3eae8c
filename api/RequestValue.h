#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/CalcTypes.h"
#include "calc/Calculation.h"
#include "calc/PipeInputs.h"
#include "text/NumberRules.h"

namespace rezadiv::api {

// One input of a request as its edge read it: a number, a choice's flag or a
// region's item. A number read from a text keeps the decimals it was typed
// with, for the report to state it as typed.
struct RequestValue {
    const InputSpec* input = nullptr;
    std::variant<double, bool, int, Supports> value;
    std::optional<FieldNumberFormat> typed;
};

// Why an input of a request is refused. Each front end words it its own way:
// the tool in its usage dialect, the page as the list names its fields.
enum class InputFault {
    Unknown,            // no input of that name
    NotRead,            // the calculation does not read it
    NeedsNumber,        // a value that is not a number
    BelowAbsoluteZero,  // a temperature below absolute zero
    OutsideAYear,       // hours of a heating period not above 0 or above 8760
    BadChoice,          // neither word of the choice
    BadRegion,          // neither an item 0 to 5 nor a region's exact name
    BadSupports,        // none of the supports' words
    BreaksRule,         // a number outside the input's rule (K from 1 to 3)
    AlwaysIndoors,      // a location outdoors for a type always calculated indoors
    GivenTwice,         // the same input given in two places of one request
    OutOfBounds,        // a value that breaks a bound of the calculation (ValueBound)
};

struct InputRefused {
    InputFault fault;
    std::string name;                   // the input as the request named it
    std::string given;                  // the value as it was given, for the tool's words
    const ValueBound* bound = nullptr;  // the bound it breaks
};

using ReadValue = std::variant<RequestValue, InputRefused>;

// The input of that name, if the calculation (a type, or AllCriteria) reads it.
std::variant<const InputSpec*, InputRefused> RequestInput(Calculation calculation,
                                                          std::string_view name);

// A value given as a text (an argument, a cell, a box), read by the box rules:
// "20,5" and "20.5" alike, a choice's word, a region's item or name.
ReadValue ReadTextValue(Calculation calculation, const InputSpec& input, std::string_view text);

// A value given as a number: a value as it is, a region's item 0 to 5; a
// choice takes no number.
ReadValue ReadNumberValue(Calculation calculation, const InputSpec& input, double number);

// Puts a read value into the inputs of a pipe: its number or its option.
void ApplyValue(PipeInputs& inputs, const RequestValue& value);

}  // namespace rezadiv::api
