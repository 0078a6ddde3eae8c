#pragma once

#include <optional>

#include "workspace/CalcState.h"
#include "workspace/ProtocolBuilder.h"

namespace rezadiv {

// The window's calculation for its protocol: the last run of the type on
// the screen, as the window showed it, with the steps the window kept and
// the air it took (the site's figure where the site filled the box), as the
// report page prints it. None when the type on the screen has not been
// calculated.
std::optional<ProtocolPipe> ScreenProtocolPipe(const CalcState& state);

}  // namespace rezadiv
