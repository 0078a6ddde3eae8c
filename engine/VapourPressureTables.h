#pragma once

#include "engine/NormTable.h"

namespace rezadiv {

// Saturation pressure of water vapour, mm Hg, over the air temperature
// -40 .. 51 °C in steps of 1 °C (a single data row keyed 1.0).
extern const NormTable SatPressureTable;
// The same numbers the other way round: vapour pressure to dew point.
extern const NormTable DewPointTable;

}  // namespace rezadiv
