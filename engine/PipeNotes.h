#pragma once

namespace rezadiv {

// True when the cylinders are made for a coolant of that temperature, °C
// (CylinderLowestTemp to CylinderHighestTemp, both included); outside it no
// cylinder is proposed.
bool CylinderRatedFor(double coolant);

// True when a pipe is colder than the air around it: the air's moisture
// then drives into the insulation, which must be sealed on the outside.
bool NeedsVapourBarrier(double coolant, double air);

}  // namespace rezadiv
