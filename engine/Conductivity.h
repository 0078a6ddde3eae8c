#pragma once

namespace rezadiv {

// Thermal conductivity of the glass-fibre cylinders, W/(m·°C), at the mean
// temperature t of the layer, °C.
double InsulationConductivity(double t);

}  // namespace rezadiv
