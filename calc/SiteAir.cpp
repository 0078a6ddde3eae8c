/*
 * Finds the outdoor air the building site gives a calculation and words it for the report and for
 * the hint of the air box. For a single type, SiteAirOfType asks DesignAirFor and SiteReportLine
 * adds the figure to the station's line. By all criteria, AllCriteriaSiteAirHint asks CriterionAir
 * for each criterion in turn, as each may take a different figure.
 */
#include "calc/SiteAir.h"

#include "calc/CalcTypes.h"
#include "calc/CriterionAir.h"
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
    // The options are first reduced to what the type reads, so that an indoor flag or a season
    // meant for another type does not sway the air.
    const OptionChoices read = OptionsAsRead(calcType, options);
    DesignAirInputs inputs;
    inputs.site = site;
    inputs.indoors = read.indoors;
    inputs.season = SeasonOf(read);
    const DesignAir air = DesignAirFor(static_cast<Criterion>(calcType), inputs);
    // DesignAirFor gives a value from other sources too; only one that came from the site is
    // returned, and the rest become none.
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
    // The site may have a figure for the type while the calculation used another air. The caller
    // tells which through airFromSite, and without it the line names the station alone.
    if (figure && IsCalcType(calcType) && airFromSite) {
        line += "; " + SiteAirText(*figure, SiteFigureCaptionOf(calcType, options));
    }
    return line;
}

std::string AllCriteriaSiteAirHint(const PipeInputs& inputs) {
    if (!inputs.site) {
        return {};
    }
    const OptionChoices options = OptionsOrStart(inputs, Calculation::AllCriteria);
    std::string figures;
    // The channel is left out, since it is not among the criteria compared by all criteria.
    for (const Criterion criterion : {Criterion::Norms, Criterion::Condensation, Criterion::SurfaceTemp,
                                      Criterion::Freezing}) {
        const DesignAir air = CriterionAir(criterion, inputs, options);
        // A criterion whose air comes from elsewhere is skipped, so the hint lists only figures
        // that belong to the site.
        if (air.source != AirSource::Site) {
            continue;
        }
        figures += std::string(figures.empty() ? "" : "; ") +
                   std::string(CalculationCaption(static_cast<int>(criterion))) + ": " +
                   TemperatureText(air.value) + ", " +
                   std::string(SiteAirCaption(criterion, SeasonOf(options)));
    }
    // With no figure left the whole hint is dropped, since its opening words would promise
    // temperatures that do not follow.
    if (figures.empty()) {
        return {};
    }
    return "Не задана: каждый критерий берет свою температуру пункта строительства " +
           std::string(inputs.site->name) + " — " + figures + " (" + std::string(ClimateCodeEdition) +
           ")";
}

}  // namespace rezadiv
