#pragma once

#include "engine/CalcFrontend.h"

namespace rezadiv {

// Type 3: the thickness at which the surface of the insulation of a hot pipe
// has the temperature asked for.
void CalcSurfaceTemp(CalcContext& ctx);

}  // namespace rezadiv
