#pragma once

#include <nlohmann/json.hpp>

#include "workspace/CalcOutcome.h"

namespace rezadiv::cli {

// The JSON object of one calculation: type, thickness_m, result_line,
// messages, and values (every field 1 to 32 of the record).
nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome);

}  // namespace rezadiv::cli
