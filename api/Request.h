#pragma once

#include <map>
#include <optional>
#include <vector>

#include "api/RequestValue.h"
#include "calc/BlankInputs.h"
#include "calc/Calculation.h"
#include "calc/InputSources.h"
#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"

namespace rezadiv::api {

// One calculation as it is asked for, its texts already read: a type or all
// criteria and its inputs (values, options, the building site) as every
// calculation of a pipe takes them, with the formats of the values that were
// read from a text.
struct Request {
    Calculation calculation = Calculation::AllCriteria;
    PipeInputs inputs;
    std::map<InputId, FieldNumberFormat> typed;
    // A single type names its required inputs not given and stops, as the
    // list does, instead of taking their start values as the tool does.
    bool namesBlanks = false;
    // What was given, before any start option stood in (SettleHours), for
    // the protocol to tell the two apart.
    InputSources sources{GivenIn::Request, {}, {}, {}};
};

// Puts one read value into the request: its number or option, and the
// format it was typed with.
void AddValue(Request& request, const RequestValue& value);

// The first bound the request's values break, as the refusal of its input,
// the value as the calculation reads it (given, or a single type's start
// value); nothing when every bound holds.
std::optional<InputRefused> RefuseBounds(const Request& request);

// The request's inputs for its single type, as its record takes them, with
// the formats of the values read from a text.
CalcInputs TypeInputs(const Request& request);

// Once every input is read: what was given is kept (sources); a type told nothing of its hours takes its
// screen's start option (GiveScreenStartHours); an hours option against
// the season given with it is refused, naming both.
std::optional<std::string> SettleHours(Request& request);

}  // namespace rezadiv::api
