#pragma once

#include <string>
#include <vector>

#include "engine/ProductSelection.h"

namespace rezadiv {

// The proposal of a calculation as the window and the report show it: the
// cylinder and whether its check holds, then the figures of the check; or
// the note why there is no cylinder. Nothing for a calculation that stopped.
// Numbers carry a decimal comma.
std::vector<std::string> ProposalLines(const CylinderProposal& proposal);

}  // namespace rezadiv
