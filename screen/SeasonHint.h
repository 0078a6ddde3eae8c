#pragma once

#include <string>

#include "engine/ClimateStations.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// The hint of the season row on the window of types 1 and 5, whose hours
// option stays the designer's: where the hours of the season (8760 all year,
// the site's heating period × 24) take the other table of the norms than the
// option chosen, it names both; empty where they agree or the hours of the
// season are not known.
std::string SeasonHoursHint(const OptionChoices& options, const ClimateStation* site);

}  // namespace rezadiv
