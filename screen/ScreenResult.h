#pragma once

#include <optional>
#include <string_view>

#include "screen/CalcState.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// Whether the result line of the type on the screen belongs to what its
// boxes and options hold now. A result is of the inputs it was calculated
// from: once a box or an option changes, it is of the previous ones until
// the next calculation, and nothing may be printed, listed or written from it.
enum class ScreenResult {
    None,     // the type on the screen has not been calculated
    Current,  // its last calculation is of the boxes and options on the screen
    Stale,    // a box or an option changed since its last calculation
};

// The region is read as the state holds it: the window reads its list into
// the state before it asks.
ScreenResult ScreenResultOf(const CalcState& state, const InputBoxes& boxes);

// What the window says where a command needs a result of the inputs on the
// screen and the one there is stale.
extern const std::string_view StaleResultText;

// The refusal of a command that uses the result on the screen ("Печать
// отчета", "Добавить в ведомость"): the stale-result text where the result
// is stale, nothing otherwise.
std::optional<std::string_view> RefuseStaleResult(const CalcState& state, const InputBoxes& boxes);

}  // namespace rezadiv
