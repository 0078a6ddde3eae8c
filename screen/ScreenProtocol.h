#pragma once

#include <variant>

#include "document/ProtocolBuilder.h"
#include "screen/CalcState.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// Why the window has no calculation to write a protocol of.
enum class ScreenProtocolProblem {
    NotCalculated,  // the type on the screen has not been calculated
    Changed,        // a box or an option changed since its last calculation
};

// What the window says of each.
std::string_view ScreenProtocolProblemText(ScreenProtocolProblem problem);

// The window's calculation for its protocol: the last run of the type on
// the screen, run again from its record and options to keep the steps the
// window's own run did not, with the air it took (the site's figure where
// the site filled the box). A protocol states exactly the inputs on the
// screen, so none when they are no longer those of that run.
std::variant<ProtocolPipe, ScreenProtocolProblem> ScreenProtocolPipe(const CalcState& state,
                                                                     const InputBoxes& boxes);

}  // namespace rezadiv
