#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// What the building site gives a single calculation type, whoever asks: the
// window's air boxes, the tool, the report of a typed calculation.

// The air the site gives the type with these options, °C; none without a
// site, indoors, or for a type whose air is never the outdoor climate's.
std::optional<double> SiteAirOfType(const ClimateStation* site, int calcType,
                                    const OptionChoices& options);

// The name of the site's figure the type takes with these options.
std::string_view SiteFigureCaptionOf(int calcType, const OptionChoices& options);

// The line of the report on the site: the station and, when the site gave
// the air of the calculation, the figure and its name; empty without a site.
std::string SiteReportLine(const ClimateStation* site, int calcType, const OptionChoices& options,
                           bool airFromSite);

// By all criteria, where the pipe's air is not given: that each criterion
// takes its own figure of the site, which, and its value, for the air box's
// hint; empty without a site or where no criterion takes one (indoors).
std::string AllCriteriaSiteAirHint(const PipeInputs& inputs);

}  // namespace rezadiv
