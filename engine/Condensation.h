#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// Type 2: the thickness that keeps the surface of the insulation of a cold
// pipe at the dew point of the air, so that no moisture condenses on it.
MethodResult CalcCondensation(CalcRecord& record, const OptionChoices& options,
                              MethodTrace* trace = nullptr);

// Dew point, °C, of air at `airTemp` °C and `humidity` %. Returns false with
// why in `miss` when the air lies outside the vapour-pressure tables.
// With a trace, the pressures and the dew point go into it.
bool DewPointOf(double airTemp, double humidity, double& dewPoint, MethodStop& miss,
                MethodTrace* trace = nullptr);

}  // namespace rezadiv
