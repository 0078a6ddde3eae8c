#pragma once

#include <map>
#include <optional>
#include <vector>

#include "api/RequestValue.h"
#include "calc/Calculation.h"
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
};

// Puts one read value into the request: its number or option, and the
// format it was typed with.
void AddValue(Request& request, const RequestValue& value);

// The request's inputs for its single type, as its record takes them, with
// the formats of the values read from a text.
CalcInputs TypeInputs(const Request& request);

// Once every input is read: a type told nothing of its hours takes its
// screen's start option (GiveScreenStartHours); an hours option against
// the season given with it is refused, naming both.
std::optional<std::string> SettleHours(Request& request);

// What a calculation by all criteria lacks before it can run: no start value
// stands in for the coolant, the diameter or the pipe's air; a site gives the
// air outdoors only.
enum class AirLack {
    None,
    IndoorAir,    // indoors: the room's air, which no site gives
    AirOrSite,    // outdoors: the air or a site
};
struct LackingInputs {
    std::vector<const InputSpec*> values;  // the coolant, the diameter
    AirLack air = AirLack::None;

    bool Any() const { return !values.empty() || air != AirLack::None; }
};
LackingInputs LackOf(const PipeInputs& inputs);

}  // namespace rezadiv::api
