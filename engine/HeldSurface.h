#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"

namespace rezadiv {

// Finishes a method that holds the outer surface of the insulation at a fixed
// temperature (the dew point, or the temperature asked for): solves the heat
// balance 2πλ(t_w − t_s) / ln(D/d) = α·π·D·(t_s − t_e) with λ of `values`
// and α from value 2, then keeps the thickness in the record.
// `surface` says which temperature the surface is held at (Term::DewPoint or
// Term::SurfaceTemp), as the trace names it.
MethodResult FinishHeldSurface(CalcRecord& record, const MethodValues& values, double coolantTemp,
                               double surfaceTemp, double airTemp, Term surface,
                               MethodTrace* trace);

}  // namespace rezadiv
