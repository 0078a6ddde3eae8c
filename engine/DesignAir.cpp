/*
 * Chooses the air temperature a criterion calculates with and reports where it came from.
 * DesignAirFor tries the sources in order of priority; for the climate station it goes through one
 * table that ties a criterion and season to a station figure. SiteAir and SiteAirCaption search
 * that same table, so the value and its printed name come from the same row.
 */
#include "engine/DesignAir.h"

#include <algorithm>
#include <array>

namespace rezadiv {

namespace {

// One figure of a station and the criterion that takes it, in one season
// or in either.
struct SiteFigure {
    Criterion criterion;
    std::optional<Season> season;  // none: the same figure all year
    // Names a field of the station, not a value; SiteAir applies it to the station it is given.
    double ClimateStation::*figure;
    std::string_view caption;
};

// A criterion needs either a row for each season or one row without a season; otherwise the
// missing case yields no figure.
constexpr std::array<SiteFigure, 4> SiteFigures{{
    {Criterion::Norms, Season::YearRound, &ClimateStation::yearMean,
     "средняя годовая температура воздуха"},
    {Criterion::Norms, Season::HeatingSeason, &ClimateStation::meanTemp8,
     "средняя температура отопительного периода"},
    {Criterion::SurfaceTemp, std::nullopt, &ClimateStation::warmestMonthMeanMax,
     "средняя максимальная температура наиболее теплого месяца"},
    {Criterion::Freezing, std::nullopt, &ClimateStation::fiveDayTemp092,
     "температура наиболее холодной пятидневки обеспеченностью 0,92"},
}};

const SiteFigure* FindSiteFigure(Criterion criterion, Season season) {
    const auto it = std::find_if(SiteFigures.begin(), SiteFigures.end(), [&](const SiteFigure& f) {
        return f.criterion == criterion && (!f.season || *f.season == season);
    });
    return it != SiteFigures.end() ? &*it : nullptr;
}

}  // namespace

Season SeasonOf(const OptionChoices& options) {
    return options.heatingSeason ? Season::HeatingSeason : Season::YearRound;
}

std::optional<double> SiteAir(Criterion criterion, const ClimateStation& station, Season season) {
    if (const SiteFigure* f = FindSiteFigure(criterion, season)) {
        return station.*(f->figure);
    }
    return std::nullopt;
}

std::string_view SiteAirCaption(Criterion criterion, Season season) {
    const SiteFigure* f = FindSiteFigure(criterion, season);
    return f ? f->caption : std::string_view{};
}

DesignAir DesignAirFor(Criterion criterion, const DesignAirInputs& inputs) {
    // A temperature given for the criterion wins even indoors or with a site chosen.
    if (inputs.given) {
        return {*inputs.given, AirSource::Given};
    }
    if (inputs.site && !inputs.indoors) {
        // A criterion without a station figure falls through to the pipe's own air.
        if (const std::optional<double> site = SiteAir(criterion, *inputs.site, inputs.season)) {
            return {*site, AirSource::Site};
        }
    }
    // Start covers both the air the designer gave for the pipe and its start value.
    return {inputs.pipeAir.value_or(inputs.pipeAirStart), AirSource::Start};
}

}  // namespace rezadiv
