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

// The rows the code leaves out that the tables carry all the same: DN 32 at
// the program's own norms (no neighbours), DN 175 and 1200 halfway between
// the rows of their neighbours.
struct ProgramNormRow {
    int boreMm;
    int lowerMm;  // 0 for the program's own norms
    int upperMm;
};
inline constexpr std::array<ProgramNormRow, 3> ProgramNormRows{{
    {32, 0, 0},
    {175, 150, 200},
    {1200, 1000, 1400},
}};

inline constexpr int RegionCount = 6;

// Regional coefficients of the norm: [indoors][region index].
extern const std::array<std::array<double, RegionCount>, 2> RegionCoefficients;

// The norm table for the location and the yearly operating hours.
const NormTable& NormFluxTable(bool indoors, bool over5000Hours);

}  // namespace rezadiv
