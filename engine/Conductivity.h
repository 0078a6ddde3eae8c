#pragma once

#include <optional>

#include "engine/HeatTransfer.h"

namespace rezadiv {

// Thermal conductivity of the glass-fibre cylinders, W/(m·°C), at the mean
// temperature t of the layer, °C.
double InsulationConductivity(double t);

// A piece of the material's law: λ = intercept + slope·(t − from) for t from
// `from` up to, not including, `to`.
struct ConductivityPiece {
    double from;
    double to;
    double intercept;
    double slope;
};

// The piece the temperature falls on; none outside the measured range,
// where the flat value applies.
std::optional<ConductivityPiece> ConductivityPieceAt(double t);

// The value outside the measured range, W/(m·°C): the flat one.
inline constexpr double OutOfRangeConductivity = FlatConductivity;

}  // namespace rezadiv
