#pragma once

#include <string_view>

#include "engine/DesignAir.h"

namespace rezadiv {

// The name of a station's figure as a protocol or a hint prints it.
std::string_view SiteFigureCaption(SiteFigureId figure);

// The name of the figure the criterion takes from a site in the season;
// empty where it takes none.
std::string_view SiteAirCaption(Criterion criterion, Season season);

}  // namespace rezadiv
