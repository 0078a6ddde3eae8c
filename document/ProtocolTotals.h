#pragma once

#include <vector>

#include "document/ObjectTotals.h"
#include "document/ProtocolBlocks.h"

// The protocol's closing tables over every pipe: the pipes with their
// results, the cylinders to order, and the annual heat losses with the
// object's sum, all read from the object's totals.

namespace rezadiv::protocol {

void AddSummary(Blocks& out, const std::vector<ProtocolPipe>& pipes);
void AddMaterials(Blocks& out, const std::vector<ProtocolPipe>& pipes, const ObjectTotals& totals);
void AddLosses(Blocks& out, const std::vector<ProtocolPipe>& pipes, const AnnualLossSum& sum);

}  // namespace rezadiv::protocol
