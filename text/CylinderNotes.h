#pragma once

#include <string>
#include <string_view>

#include "engine/ProductSelection.h"

namespace rezadiv {

// The notes beside a pipe's cylinder, as the window, the list, the tool and
// the protocol write them.

// Why no cylinder was proposed: "нет цилиндров для диаметра 10,5 мм"; empty
// when one was, or when the calculation stopped.
std::string NoCylinderNote(const CylinderProposal& proposal);

// The temperatures the cylinders are made for:
// "цилиндры применяются при температуре среды от −60 до 280 °C".
std::string CylinderTempRangeNote();

// The note beside a pipe colder than its air.
inline constexpr std::string_view VapourBarrierNote = "Требуется пароизоляционный слой";

}  // namespace rezadiv
