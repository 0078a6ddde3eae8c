#pragma once

#include <string_view>

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"

namespace rezadiv {

// Finishes a method that holds the outer surface of the insulation at a fixed
// temperature (the dew point, or the temperature asked for): solves the heat
// balance 2πλ(t_w − t_s) / ln(D/d) = α·π·D·(t_s − t_e) with λ of `values`
// and α from value 2, then keeps the thickness in the record.
// `surfaceSymbol` names the surface temperature in the trace ("t_р", "t_п").
MethodResult FinishHeldSurface(CalcRecord& record, const MethodValues& values, double coolantTemp,
                               double surfaceTemp, double airTemp, std::string_view surfaceSymbol,
                               MethodTrace* trace);

}  // namespace rezadiv
