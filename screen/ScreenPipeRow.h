#pragma once

#include <optional>

#include "document/Project.h"
#include "screen/CalcState.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// The calculation on the screen as a new row of the pipe list: the type on the
// screen, the value of every box that type reads (by the rules of the boxes),
// and the options it reads as the state holds them for it, region included.
// An air the site filled in stays out: the row takes the air of the list's
// site, which is the window's, and follows it when the site changes.
// Mark, description and length are left for the designer. No row while no
// type is chosen.
std::optional<PipeRow> ScreenPipeRow(const CalcState& state, const InputBoxes& boxes);

}  // namespace rezadiv
