#pragma once

#include "workspace/CalcState.h"
#include "workspace/InputBoxes.h"
#include "workspace/Project.h"

namespace rezadiv {

// The calculation on the screen as a new row of the pipe list: the type on the
// screen, the value of every box that type reads (by the rules of the boxes),
// the options it reads from the state and the region item of the list. Mark,
// description and length are left for the designer.
PipeRow ScreenPipeRow(const CalcState& state, const InputBoxes& boxes, int region);

}  // namespace rezadiv
