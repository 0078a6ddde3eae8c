#pragma once

#include <array>

#include "engine/NormFluxTables.h"
#include "engine/NormTable.h"

namespace rezadiv {

// Norms of heat-flux density of a supply and return pipe together, W/m, laid
// in a non-walk-through channel, by nominal bore (m) and supply temperature (°C).
extern const NormTable ChannelNormUpTo5000;
extern const NormTable ChannelNormOver5000;

// Regional coefficients of the channel norm, by region index.
extern const std::array<double, RegionCount> ChannelRegionCoefficients;

}  // namespace rezadiv
