#pragma once

#include <string>
#include <string_view>

namespace rezadiv {

// True when the cylinders are made for a coolant of that temperature, °C
// (CylinderLowestTemp to CylinderHighestTemp, both included); outside it no
// cylinder is proposed.
bool CylinderRatedFor(double coolant);

// The note beside a pipe whose coolant lies outside that range:
// "цилиндры применяются при температуре среды от −60 до 280 °C".
std::string CylinderTempRangeNote();

// True when a pipe is colder than the air around it: the air's moisture
// then drives into the insulation, which must be sealed on the outside.
bool NeedsVapourBarrier(double coolant, double air);

// The note beside such a pipe.
inline constexpr std::string_view VapourBarrierNote = "Требуется пароизоляционный слой";

}  // namespace rezadiv
