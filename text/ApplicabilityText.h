#pragma once

#include <string_view>

#include "engine/CriterionApplicability.h"

namespace rezadiv {

// Why a criterion does not apply, in the words the designer reads beside it:
// "теплоноситель не теплее воздуха"; empty when it applies.
std::string_view ApplicabilityReason(const Applicability& applicability);

// What the norms of heat-flux density say of a medium below 0 °C: they apply,
// and the program has no tables for it (NormsForColdMedium).
inline constexpr std::string_view NoColdMediumNorms =
    "нормы для отрицательных температур в программе отсутствуют";

}  // namespace rezadiv
