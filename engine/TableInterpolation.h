#pragma once

#include <array>

#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/NormTable.h"
#include "engine/SteelPipeBores.h"

namespace rezadiv {

// Bilinear interpolation at (rowKey, colKey). Returns 0.0 when a key lies
// outside the table and leaves in `miss` which key it was, with the table's
// first and last key of it.
double InterpolateTable(const NormTable& table, double rowKey, double colKey, MethodStop& miss);

// The rows and columns InterpolateTable reads at (rowKey, colKey), for the
// record of a run; the keys must lie inside the table.
TableSpan SpanAt(const NormTable& table, double rowKey, double colKey);

// InterpolateTable keyed by the nominal bore of the steel pipe of the outer
// diameter (m). A diameter that has no bore leaves NoNominalBore in `miss`
// (DiameterNotPositive at or below zero), unless the column key lies outside
// the table, which is named first.
double InterpolateByDiameter(const NormTable& table, double outerDiameter, double colKey,
                             MethodStop& miss);

}  // namespace rezadiv
