#pragma once

#include <array>

#include "engine/NormTable.h"

namespace rezadiv {

// Norms of heat-flux density, W per metre of pipe, by nominal bore (m, rows)
// and coolant temperature (°C, columns).
extern const NormTable NormOutdoorOver5000;
extern const NormTable NormOutdoorUpTo5000;
extern const NormTable NormIndoorOver5000;
extern const NormTable NormIndoorUpTo5000;

inline constexpr int RegionCount = 6;

// Regional coefficients of the norm: [indoors][region index].
extern const std::array<std::array<double, RegionCount>, 2> RegionCoefficients;

// The norm table for the location and the yearly operating hours.
const NormTable& NormFluxTable(bool indoors, bool over5000Hours);

}  // namespace rezadiv
