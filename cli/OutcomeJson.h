#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "workspace/CalcOutcome.h"

namespace rezadiv::cli {

// The JSON object of one calculation: type, thickness_m, result_line,
// messages, values (every field 1 to 32 of the record), and the proposed
// cylinder: cylinder, cylinder_note and check (each null when there is none),
// numbers as full doubles.
nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome);

// The cylinder as a batch cell, "108x30", or empty when none is proposed.
std::string CylinderCell(const CylinderProposal& proposal);

// Whether the proposed cylinder's check holds, "да" or "нет"; empty when none.
std::string CheckHoldsCell(const CylinderProposal& proposal);

}  // namespace rezadiv::cli
