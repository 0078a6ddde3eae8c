#pragma once

#include <string_view>

#include "engine/CalcFrontend.h"

namespace rezadiv {

// Refuses the inputs before anything is computed: the result line loses its
// thickness first, then the message.
void RefuseInputs(CalcContext& ctx, std::string_view message);

// Stops a calculation that has started: the message first, then no result.
void StopWithMessage(CalcContext& ctx, std::string_view message);

// True when a thickness in metres can be stored and shown in millimetres.
bool IsShowableThickness(double thickness);

// Stores and shows the thickness that follows from the insulation's outer
// diameter, or stops with the infeasibility message when it is not a finite
// number of millimetres.
void FinishWithDiameter(CalcContext& ctx, double outerDiameter, double pipeDiameter);

}  // namespace rezadiv
