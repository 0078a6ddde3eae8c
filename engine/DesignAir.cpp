/*
 * Chooses the air temperature a criterion calculates with and records where it came from. One
 * table ties a criterion and season to a station figure; both the value and its identifier are
 * looked up through it, so the two cannot disagree. DesignAirFor then puts that figure between the
 * air given for the criterion and the pipe's own air.
 */
#include "engine/DesignAir.h"

#include <algorithm>
#include <array>

namespace rezadiv {

namespace {

// One figure of a station and the criterion that takes it, in one season
// or in either.
struct CriterionFigure {
    Criterion criterion;
    std::optional<Season> season;  // none: the same figure all year
    double ClimateStation::*figure;
    SiteFigureId id;
};

// The search returns the first match, so no two rows may fit the same criterion and season. A
// criterion without a row gets no climate figure.
constexpr std::array<CriterionFigure, 4> SiteFigures{{
    {Criterion::Norms, Season::YearRound, &ClimateStation::yearMean, SiteFigureId::YearMean},
    {Criterion::Norms, Season::HeatingSeason, &ClimateStation::meanTemp8,
     SiteFigureId::HeatingPeriodMean},
    {Criterion::SurfaceTemp, std::nullopt, &ClimateStation::warmestMonthMeanMax,
     SiteFigureId::WarmestMonthMeanMax},
    {Criterion::Freezing, std::nullopt, &ClimateStation::fiveDayTemp092,
     SiteFigureId::FiveDayTemp092},
}};

const CriterionFigure* FindSiteFigure(Criterion criterion, Season season) {
    const auto it =
        std::find_if(SiteFigures.begin(), SiteFigures.end(), [&](const CriterionFigure& f) {
            // A row without a season fits both: Freezing finds its row in either, while Norms in
            // the heating season passes over the YearRound row.
            return f.criterion == criterion && (!f.season || *f.season == season);
        });
    return it != SiteFigures.end() ? &*it : nullptr;
}

}  // namespace

Season SeasonOf(const OptionChoices& options) {
    return options.heatingSeason ? Season::HeatingSeason : Season::YearRound;
}

std::optional<double> SiteAir(Criterion criterion, const ClimateStation& station, Season season) {
    if (const CriterionFigure* f = FindSiteFigure(criterion, season)) {
        return station.*(f->figure);
    }
    return std::nullopt;
}

std::optional<SiteFigureId> SiteFigure(Criterion criterion, Season season) {
    const CriterionFigure* f = FindSiteFigure(criterion, season);
    return f ? std::optional(f->id) : std::nullopt;
}

DesignAir DesignAirFor(Criterion criterion, const DesignAirInputs& inputs) {
    if (inputs.given) {
        return {*inputs.given, AirSource::Given};
    }
    if (inputs.site && !inputs.indoors) {
        if (const std::optional<double> site = SiteAir(criterion, *inputs.site, inputs.season)) {
            return {*site, AirSource::Site};
        }
    }
    // Reached indoors even with a site chosen, and outdoors when there is no site or the criterion
    // has no row.
    return {inputs.pipeAir.value_or(inputs.pipeAirStart), AirSource::Start};
}

}  // namespace rezadiv
