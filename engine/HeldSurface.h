#pragma once

#include <string_view>

#include "engine/CalcFrontend.h"

namespace rezadiv {

// Finishes a method that holds the outer surface of the insulation at a fixed
// temperature (the dew point, or the temperature asked for): solves the heat
// balance 2πλ(t_w − t_s) / ln(D/d) = α·π·D·(t_s − t_e) with α from value 2,
// then stores and shows the thickness.
// `surfaceSymbol` names the surface temperature in the trace ("t_р", "t_п").
void FinishHeldSurface(CalcContext& ctx, double lambda, double coolantTemp, double surfaceTemp,
                       double airTemp, std::string_view surfaceSymbol);

}  // namespace rezadiv
