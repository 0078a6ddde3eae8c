#pragma once

#include <optional>

#include "engine/HeatTransfer.h"

namespace rezadiv {

// Thermal conductivity of the glass-fibre cylinders, W/(m·°C), at the mean
// temperature t of the layer, °C.
double InsulationConductivity(double t);

// The mean layer temperature, °C, the law of the cylinders reaches: above it
// their conductivity is not known, and the methods that use the law refuse.
inline constexpr double ConductivityLawEnd = 200.0;

// True when the law does not reach the mean layer temperature t, °C.
inline bool AboveConductivityLaw(double t) {
    return t > ConductivityLawEnd;
}

// A piece of the material's law: λ = intercept + slope·(t − from) for t from
// `from` up to, not including, `to` (the last piece includes its end).
struct ConductivityPiece {
    double from;
    double to;
    double intercept;
    double slope;
};

// The piece the temperature falls on; none outside the measured range,
// where the flat value applies (below it; above it no method computes).
std::optional<ConductivityPiece> ConductivityPieceAt(double t);

// The value outside the measured range, W/(m·°C): the flat one.
inline constexpr double OutOfRangeConductivity = FlatConductivity;

}  // namespace rezadiv
