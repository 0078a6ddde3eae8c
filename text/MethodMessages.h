#pragma once

#include <string>
#include <string_view>

#include "engine/MethodResult.h"

namespace rezadiv {

// The Russian message the window shows for why a method stopped, with the
// figures the reason carries.
std::string StopMessage(const MethodStop& stop);

// The message the window shows for a warning beside a thickness.
std::string_view WarningMessage(MethodWarning warning);

}  // namespace rezadiv
