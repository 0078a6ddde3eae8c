#include "calc/SiteAir.h"

#include "calc/CalcTypes.h"
#include "engine/Criterion.h"
#include "engine/DesignAir.h"
#include "text/SiteAirCaption.h"
#include "text/SiteText.h"

namespace rezadiv {

std::optional<double> SiteAirOfType(const ClimateStation* site, int calcType,
                                    const OptionChoices& options) {
    if (!site || !IsCalcType(calcType)) {
        return std::nullopt;
    }
    const OptionChoices read = OptionsAsRead(calcType, options);
    DesignAirInputs inputs;
    inputs.site = site;
    inputs.indoors = read.indoors;
    inputs.season = SeasonOf(read);
    const DesignAir air = DesignAirFor(static_cast<Criterion>(calcType), inputs);
    return air.source == AirSource::Site ? std::optional<double>(air.value) : std::nullopt;
}

std::string_view SiteFigureCaptionOf(int calcType, const OptionChoices& options) {
    return SiteAirCaption(static_cast<Criterion>(calcType), SeasonOf(options));
}

std::string SiteReportLine(const ClimateStation* site, int calcType, const OptionChoices& options,
                           bool airFromSite) {
    if (!site) {
        return {};
    }
    std::string line = SiteLineText(*site);
    const auto figure = SiteAirOfType(site, calcType, options);
    if (figure && IsCalcType(calcType) && airFromSite) {
        line += "; " + SiteAirText(*figure, SiteFigureCaptionOf(calcType, options));
    }
    return line;
}

}  // namespace rezadiv
