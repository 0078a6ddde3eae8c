#pragma once

#include "screen/CalcState.h"

namespace rezadiv::testing {

// A calculation state in which the calculate command has run on `type`, from
// the start boxes with inputs for which the method computes a thickness, and
// the region list at `region`. Every number on its report differs from the
// others of its type where the inputs allow.
CalcState CalculatedState(int type, int region = 0);

// Runs the calculate command on `type` of an existing state.
void Calculate(CalcState& state, int type, int region = 0);

}  // namespace rezadiv::testing
