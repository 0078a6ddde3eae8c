#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// Type 3: the thickness at which the surface of the insulation of a hot pipe
// has the temperature asked for.
MethodResult CalcSurfaceTemp(CalcRecord& record, const OptionChoices& options,
                             MethodTrace* trace = nullptr);

}  // namespace rezadiv
