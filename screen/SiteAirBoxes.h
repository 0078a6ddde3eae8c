#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/CalcTypes.h"
#include "calc/SiteAir.h"
#include "engine/ClimateStations.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// The building site of the window's calculations and what it put into the
// air box of each type. The site fills the air of the types whose criterion
// takes a figure of the climate code (norms, surface temperature, freezing)
// while the pipe lies outdoors; indoors the box keeps the room's air. A value
// typed over the figure wins: the box then holds a given air.
struct SiteAirBoxes {
    const ClimateStation* site = nullptr;
    // The type's air box shows the site's figure.
    std::array<bool, CalcTypeCount> filled{};
    // The designer typed another air over the figure of this site: the box
    // keeps it through changes of the location or the season, until another
    // site is chosen.
    std::array<bool, CalcTypeCount> typedOver{};
    // What the box held before the site filled it, given back when the site
    // no longer applies (no site, indoors).
    std::array<std::string, CalcTypeCount> before{};
    // The site the type's box last followed; the window follows the site
    // type by type, as their screens are shown.
    std::array<const ClimateStation*, CalcTypeCount> followed{};
};

// The site's figure as the air box shows it: "-23", "5,9".
std::string SiteAirBoxText(double celsius);

// Brings the type's air box in line with the site when its screen is shown
// or after the site, the location or the season changed: the new text of the
// box, or none when it stays as it is.
std::optional<std::string> FollowSite(SiteAirBoxes& boxes, int calcType,
                                      const OptionChoices& options, std::string_view boxText);

// The screen of the type is left: the text the box held beneath the site's
// figure, or none when the box holds no figure. The window's one air box
// serves every screen, and another screen must never take this type's figure
// for its own air (a room's air, the air of condensation or of the channel).
// The figure comes back when the screen is shown again.
std::optional<std::string> LeaveSite(SiteAirBoxes& boxes, int calcType);

// The designer typed into the air box: a number other than the site's
// figure makes the box a given air.
void NoteAirTyped(SiteAirBoxes& boxes, int calcType, const OptionChoices& options,
                  std::string_view boxText);

// The hint of the air box: where the figure comes from, or that the air was
// given over the site's figure; empty where the site has no say.
std::string AirBoxHint(const SiteAirBoxes& boxes, int calcType, const OptionChoices& options);

// The line of the report on the site: the station and, when the site filled
// the air of the calculation, the figure and its name; empty without a site.
std::string SiteReportLine(const SiteAirBoxes& boxes, int calcType, const OptionChoices& options);

}  // namespace rezadiv
