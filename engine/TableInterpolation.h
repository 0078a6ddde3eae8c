#pragma once

#include <array>

#include "engine/MethodResult.h"
#include "engine/NormTable.h"

namespace rezadiv {

// The row key that a non-standard outer diameter gets: beyond every table,
// so the lookup refuses it as a diameter outside the table.
inline constexpr double NonStandardBore = 2.0;

// Nominal bore, m, of the standard pipe within 1 mm of the outer diameter, m.
double NominalBoreOf(double outerDiameter);

// Bilinear interpolation at (rowKey, colKey). Returns 0.0 when a key lies
// outside the table and leaves in `miss` which key it was, with the table's
// first and last key of it.
double InterpolateTable(const NormTable& table, double rowKey, double colKey, MethodStop& miss);

// InterpolateTable keyed by the nominal bore of a standard pipe.
double InterpolateByDiameter(const NormTable& table, double outerDiameter, double colKey,
                             MethodStop& miss);

}  // namespace rezadiv
