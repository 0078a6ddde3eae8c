#pragma once

#include <optional>

#include "engine/ClimateStations.h"
#include "engine/Criterion.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// When the pipe works: all year round, or only while the building is heated.
enum class Season { YearRound, HeatingSeason };

// The season the options choose.
Season SeasonOf(const OptionChoices& options);

// Where the air temperature a criterion calculates with comes from.
enum class AirSource {
    Given,  // given for that criterion
    Site,   // the figure of the building site's climate station
    Start,  // the pipe's own air, as given or its start value
};

struct DesignAir {
    double value = 0.0;  // °C
    AirSource source = AirSource::Start;

    bool operator==(const DesignAir&) const = default;
};

// What the air of a criterion is chosen from.
struct DesignAirInputs {
    std::optional<double> given;           // the air given for the criterion alone, °C
    const ClimateStation* site = nullptr;  // the building site, when one is chosen
    bool indoors = false;
    Season season = Season::YearRound;
    std::optional<double> pipeAir;  // the pipe's own air, when the designer gave it, °C
    double pipeAirStart = 0.0;      // the value the pipe's air starts from otherwise, °C
};

// The air a criterion calculates with, the first of: the air given for it;
// outdoors, the figure of the site's station the criterion takes (see
// SiteAir); the pipe's own air (indoors, the air of the room).
DesignAir DesignAirFor(Criterion criterion, const DesignAirInputs& inputs);

// The figure of a station a criterion takes for a pipe outdoors: the norms
// the mean of the year, or of the heating period for a pipe working only
// then; the surface temperature the mean maximum of the warmest month;
// freezing the coldest five days of probability 0.92. None for condensation
// and the channel, whose air is never the outdoor climate's.
std::optional<double> SiteAir(Criterion criterion, const ClimateStation& station, Season season);

// The figures of a station the criteria take.
enum class SiteFigureId { YearMean, HeatingPeriodMean, WarmestMonthMeanMax, FiveDayTemp092 };

// Which figure SiteAir takes; none where it gives none.
std::optional<SiteFigureId> SiteFigure(Criterion criterion, Season season);

}  // namespace rezadiv
