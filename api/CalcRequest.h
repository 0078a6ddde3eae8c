#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/CalcTypes.h"
#include "workspace/Calculation.h"
#include "workspace/PipeInputs.h"

namespace rezadiv::cli {

// The type named by "1".."5" or by its name ("norm-flux", ..., "channel").
std::optional<int> ParseCalcType(std::string_view text);

// A TYPE or "all" (AllCriteria).
std::optional<int> ParseCalculation(std::string_view text);

// "4", "1 and 5", "1–4": the numbers of some types.
std::string TypeNumbers(const std::vector<int>& types);

// "type 4", "types 1 and 5", "types 1–4".
std::string TypeList(const std::vector<int>& types);

// Applies one input, named without dashes, to inputs whose type is set.
// Returns the usage message when the name is unknown, the type does not read
// the input (the message names the types that do), or the value is not
// acceptable.
std::optional<std::string> ApplySetting(CalcInputs& inputs, std::string_view name,
                                        std::string_view value);

// Applies one input to the inputs of a calculation by all criteria, with the
// same messages: an input "all" does not read (the given surface
// temperature, the channel's) is a usage error.
std::optional<std::string> ApplyAllSetting(PipeInputs& inputs, std::string_view name,
                                           std::string_view value);

// The usage message for --site on a calculation it gives no air.
std::string SiteNotRead(int calculation);

// What a calculation by all criteria lacks, as a usage message ("all needs
// --coolant and --air or --site"); nothing when it has what it needs. No
// start value stands in for the coolant, the diameter or the pipe's air; a
// site gives the air outdoors only.
std::optional<std::string> MissingAllInputs(const PipeInputs& inputs, bool site);

// The inputs of one request by name without dashes, as typed: "air" -> "20,5".
using GivenInputs = std::map<std::string, std::string, std::less<>>;

// Applies every given input in the order of the input table: to the inputs
// of one type (whose type is set), or of a calculation by all criteria. The
// first refusal, or nothing.
std::optional<std::string> ApplyGivenInputs(CalcInputs& inputs, const GivenInputs& given);
std::optional<std::string> ApplyGivenInputs(PipeInputs& inputs, const GivenInputs& given);

}  // namespace rezadiv::cli
