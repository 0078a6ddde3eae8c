#pragma once

#include <optional>
#include <string>

#include "calc/CalcFrontend.h"
#include "calc/CalcOutcome.h"
#include "screen/CalcState.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// Why the boxes of a type cannot be calculated: the first box from the top of
// its screen without a leading number, or whose number its input cannot take,
// as a refusal that names it ("Температура теплоносителя: нужно число");
// nothing when every box can be read.
std::optional<std::string> RefuseBoxes(int calcType, const InputBoxes& boxes);

// Reads every box that the current type shows into its record, diameters from
// millimetres to metres, and rebuilds the boxes' write-back formats.
void ReadInputs(CalcState& state, const InputBoxes& boxes);

// Writes the current record back into the boxes of its type in their formats.
void WriteBoxes(const CalcState& state, InputBoxes& boxes);

// WriteBoxes, then the result line of the type's last calculation: its
// thickness, or none when it stopped.
void WriteInputs(const CalcState& state, InputBoxes& boxes, CalcFrontend& frontend);

// The calculate button: read the boxes, then calculate the record as every
// front end does (RecordCalculation.h); type 1 shows the norm it looked up
// in its box. The front end sees every message and result as the method raises it; the
// returned outcome holds the same, for whatever is shown after the run.
// A box without a number, or with a number its input cannot take (a
// temperature below absolute zero), is refused with a message that names
// it, and the type keeps its last calculation.
CalcOutcome RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend);

}  // namespace rezadiv
