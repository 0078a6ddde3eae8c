#pragma once

#include "engine/CalcFrontend.h"

namespace rezadiv {

// Type 1: the thickness at which one metre of pipe loses exactly the normed
// heat flux of its location, operating hours and region.
void CalcNormFlux(CalcContext& ctx);

}  // namespace rezadiv
