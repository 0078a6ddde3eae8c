#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "api/CalcAnswer.h"
#include "api/Request.h"
#include "calc/CalcTypes.h"
#include "calc/Calculation.h"
#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"

namespace rezadiv::api {

// A calculation as the tool is asked for it: a type or "all" and its inputs
// by name as typed on the command line or in a batch row, read by the box
// rules and refused in the tool's words (api/ToolRefusal.h).

// The type named by "1".."5" or by its name ("norm-flux", ..., "channel").
std::optional<int> ParseCalcType(std::string_view text);

// A TYPE or "all".
std::optional<Calculation> ParseCalculation(std::string_view text);

// The inputs of one request by name without dashes, as typed: "air" -> "20,5".
using GivenInputs = std::map<std::string, std::string, std::less<>>;

// The inputs of one request by name without dashes, as typed, in the order
// they were given: the cells of a batch row from left to right.
using InputsInOrder = std::vector<std::pair<std::string_view, std::string_view>>;

// The request of a TYPE or all read from its inputs by name as typed, in the
// order of the input table; the first refusal in the tool's words: the
// calculation does not read the input (the message names the calculations
// that do), or the value is not acceptable.
std::variant<Request, std::string> ReadToolRequest(Calculation calculation,
                                                   const GivenInputs& given,
                                                   const ClimateStation* site);

// The same for inputs in the order they were given, refused for the first
// of them that does not read: a batch row names its first bad cell from the
// left. An unknown name is refused as a setting the tool does not know.
std::variant<Request, std::string> ReadRequestInOrder(Calculation calculation,
                                                      const InputsInOrder& given,
                                                      const ClimateStation* site);

// Runs a TYPE or all (AllCriteria) on its inputs by name as typed, at the
// building site or without one. The usage message when an input is refused,
// the calculation takes no air from a site, or all lacks what it needs.
std::variant<CalcAnswer, std::string> AnswerCalculation(Calculation calculation,
                                                        const GivenInputs& given,
                                                        const ClimateStation* site);

}  // namespace rezadiv::api
