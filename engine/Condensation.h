#pragma once

#include <string>

#include "engine/CalcFrontend.h"

namespace rezadiv {

// Type 2: the thickness that keeps the surface of the insulation of a cold
// pipe at the dew point of the air, so that no moisture condenses on it.
void CalcCondensation(CalcContext& ctx);

// Dew point, °C, of air at `airTemp` °C and `humidity` %. Returns false with
// the user message when the air lies outside the vapour-pressure tables.
// With a trace, the pressures and the dew point go into it.
bool DewPointOf(double airTemp, double humidity, double& dewPoint, std::string& message,
                MethodTrace* trace = nullptr);

}  // namespace rezadiv
