/*
 * Proposes an economic region from the subject of the building site and words it for reports,
 * hints and lists. SiteRegion does the lookup, and the choice of region, the hint, the note and
 * the dialog's figure rest on it. RegionText and RegionShortText do no lookup: the caller passes
 * the region and whether it came from the site.
 */
#include "calc/SiteRegion.h"

#include <cstddef>
#include <string_view>

#include "calc/CalcTypes.h"
#include "engine/EconomicRegions.h"

namespace rezadiv {

namespace {

constexpr std::string_view FromSiteNote = "по субъекту пункта строительства";

constexpr std::string_view FromSiteShortNote = "по субъекту РФ";

constexpr std::string_view FarNorthNote =
    "Районы Крайнего Севера и приравненные к ним местности по субъекту не определить: "
    "их выбирает проектировщик.";

std::string RegionName(int region) {
    // A number outside the list, such as -1, is named as item 0, so the array is not read out of
    // bounds.
    const bool item = region >= 0 && region < static_cast<int>(RegionItems.size());
    return std::string(RegionItems[static_cast<std::size_t>(item ? region : 0)]);
}

}  // namespace

std::optional<int> SiteRegion(const ClimateStation* site) {
    return site != nullptr ? RegionOfSubject(site->subject) : std::nullopt;
}

int RegionOrSite(std::optional<int> given, const ClimateStation* site, int start) {
    // A given region stands even when it is 0, the first item, because presence is tested and not
    // the number. The start item is used only when the site proposes nothing either.
    return given ? *given : SiteRegion(site).value_or(start);
}

bool RegionFromSite(std::optional<int> given, const ClimateStation* site) {
    return !given && SiteRegion(site).has_value();
}

bool IsSiteRegion(const ClimateStation* site, int region) {
    // An empty optional equals no number, so this is false without a site or for a subject with no
    // region.
    return SiteRegion(site) == region;
}

std::string RegionText(int region, bool fromSite) {
    return RegionName(region) + (fromSite ? " (" + std::string(FromSiteNote) + ")" : "");
}

std::string RegionShortText(int region, bool fromSite) {
    return RegionName(region) + (fromSite ? " (" + std::string(FromSiteShortNote) + ")" : "");
}

std::string RegionHint(const ClimateStation* site, int region) {
    const std::optional<int> proposed = SiteRegion(site);
    if (!proposed) {
        return {};
    }
    // The site can be read here without a test: SiteRegion gives none for a null site, and that
    // case has already returned.
    const std::string subject = " (" + std::string(site->subject) + ")";
    // When the region shown differs from the proposed one, the text calls it the designer's choice
    // and still names the proposal, so that both can be compared.
    const std::string first = region == *proposed
                                  ? "Район " + std::string(FromSiteNote) + subject + "."
                                  : "Район выбран проектировщиком; " + std::string(FromSiteNote) +
                                        subject + " — " + RegionName(*proposed) + ".";
    return first + "\n" + std::string(FarNorthNote);
}

std::string SiteRegionNote(const ClimateStation* site) {
    const std::optional<int> proposed = SiteRegion(site);
    if (!proposed) {
        return {};
    }
    // Unlike the hint, this note has no chosen region to compare with: it speaks for list rows
    // that may each have their own.
    return "Район " + std::string(FromSiteNote) + " (" + std::string(site->subject) +
           "): " + RegionName(*proposed) + " — для строк без своего района.\n" +
           std::string(FarNorthNote);
}

std::optional<StationFigure> SiteRegionFigure(const ClimateStation* site) {
    const std::optional<int> proposed = SiteRegion(site);
    if (!proposed) {
        return std::nullopt;
    }
    return StationFigure{"Район по субъекту", RegionName(*proposed)};
}

}  // namespace rezadiv
