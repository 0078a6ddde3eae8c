#pragma once

#include <string>

#include "calc/CalcOutcome.h"

namespace rezadiv::cli {

// The cells of a batch row that state the proposed cylinder, as a spreadsheet
// reads them.

// The cylinder, "108x30", or empty when none is proposed.
std::string CylinderCell(const CylinderProposal& proposal);

// Whether the proposed cylinder's check holds, "да" or "нет"; empty when none.
std::string CheckHoldsCell(const CylinderProposal& proposal);

}  // namespace rezadiv::cli
