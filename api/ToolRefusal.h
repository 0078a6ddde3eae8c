#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/CalcAnswer.h"
#include "api/RequestValue.h"
#include "calc/PipeInputs.h"

namespace rezadiv::api {

// The tool's usage messages for a request it cannot run, in the words of its
// command line: "--air needs a number, not 'abc'".

// "4", "1 and 5", "1–4": the numbers of some types.
std::string TypeNumbers(const std::vector<int>& types);

// "type 4", "types 1 and 5", "types 1–4".
std::string TypeList(const std::vector<int>& types);

// An input the calculation cannot take.
std::string ToolRefusal(const InputRefused& refused, Calculation calculation);

// A calculation that cannot run on inputs that all read.
std::string ToolRefusal(const CalcRefused& refused, Calculation calculation);

// The usage message for --site on a calculation it gives no air.
std::string SiteNotRead(Calculation calculation);

// What a calculation by all criteria lacks, as a usage message ("all needs
// --coolant and --air or --site"); nothing when it has what it needs (LackOf).
std::optional<std::string> MissingAllInputs(const PipeInputs& inputs);

}  // namespace rezadiv::api
