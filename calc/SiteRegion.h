#pragma once

#include <optional>
#include <string>

#include "engine/ClimateStations.h"
#include "text/SiteText.h"

namespace rezadiv {

// The region a building site proposes: that of its subject of the
// Federation, whoever asks (the window, the list, the tool, the page). The
// subject cannot tell the regions of the Far North, whose list names
// districts: that choice stays the designer's, and the hint says so.

// The region item (0 to 4) of the site's subject; none without a site or
// for a subject the table lacks.
std::optional<int> SiteRegion(const ClimateStation* site);

// The region a pipe is calculated in: the one given, else the site's, else
// the start item.
int RegionOrSite(std::optional<int> given, const ClimateStation* site, int start);

// True when the region came from the site: none was given and the site
// proposes one.
bool RegionFromSite(std::optional<int> given, const ClimateStation* site);

// True when the region is the one the site's subject proposes: in the
// window, whose list always shows a region, that is when it came from the
// site.
bool IsSiteRegion(const ClimateStation* site, int region);

// The region as a protocol names it: "Восточная Сибирь", with "(по
// субъекту пункта строительства)" when it came from the site.
std::string RegionText(int region, bool fromSite);

// The same in the one line the report's field has room for: "Восточная
// Сибирь (по субъекту РФ)"; the report's site line names the subject.
std::string RegionShortText(int region, bool fromSite);

// The hint of a region list beside a site: whether the region shown is the
// one of the site's subject, and that the regions of the Far North are the
// designer's to choose; empty without a site or a region of its subject.
std::string RegionHint(const ClimateStation* site, int region);

// The region the site proposes as a figure of its station in the site's
// dialog: "Район по субъекту" and "Восточная Сибирь"; none without a region
// of its subject.
std::optional<StationFigure> SiteRegionFigure(const ClimateStation* site);

// The same beside a list's site, for its rows without a region of their own;
// empty without a site or a region of its subject.
std::string SiteRegionNote(const ClimateStation* site);

}  // namespace rezadiv
