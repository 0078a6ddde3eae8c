#pragma once

#include "engine/CalcFrontend.h"
#include "workspace/CalcOutcome.h"
#include "workspace/CalcState.h"
#include "workspace/InputBoxes.h"

namespace rezadiv {

// Reads every box that the current type shows into its record, diameters from
// millimetres to metres, and rebuilds the boxes' write-back formats.
void ReadInputs(CalcState& state, const InputBoxes& boxes);

// Writes the current record back into the boxes of its type in their formats,
// then shows the result line.
void WriteInputs(const CalcState& state, InputBoxes& boxes, CalcFrontend& frontend);

// The calculate button: read the boxes, mark the type calculated, run its method.
// The front end sees every message and result as the method raises it; the
// returned outcome holds the same, for whatever is shown after the run.
CalcOutcome RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend);

}  // namespace rezadiv
