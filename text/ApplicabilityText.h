#pragma once

#include <string_view>

#include "engine/CriterionApplicability.h"

namespace rezadiv {

// Why a criterion does not apply, in the words the designer reads beside it:
// "теплоноситель не теплее воздуха"; empty when it applies.
std::string_view ApplicabilityReason(const Applicability& applicability);

}  // namespace rezadiv
