#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// Type 1: the thickness at which one metre of pipe loses exactly the normed
// heat flux of its location, operating hours and region. Leaves α and the
// norm in the record; with a trace, every step goes into it.
MethodResult CalcNormFlux(CalcRecord& record, const OptionChoices& options,
                          MethodTrace* trace = nullptr);

}  // namespace rezadiv
