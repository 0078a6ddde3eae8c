#pragma once

#include <optional>
#include <string>

#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "engine/DesignAir.h"

namespace rezadiv {

// The hours a year a pipe works, and the table of norms they choose: the
// norms of heat-flux density, and the channel's, have one table for at most
// 5000 h of work a year and one for more.

inline constexpr double UpperTableHours = 5000.0;

// Where the hours a year came from.
enum class HoursSource {
    YearRound,  // 8760: the pipe works all year round
    Given,      // the heating period's hours given for the pipe
    Site,       // the building site's heating period, days × 24
};

struct WorkingHours {
    std::optional<double> hours;  // none when not known
    HoursSource source = HoursSource::YearRound;
};

// The hours of a pipe working in the season: 8760 all year round; in the
// heating period the hours given for it, else the days of the site's heating
// period × 24; none without either.
WorkingHours HoursInSeason(Season season, std::optional<double> heatingHours,
                           const ClimateStation* site);

// The hours the inputs state: those of their season, all year round when
// none is given. An hours option given without a season says which table
// and not how many hours: the hours are then only those given for the pipe.
WorkingHours HoursOfInputs(const PipeInputs& inputs);

// True for hours a year that take the table of over 5000 h.
bool TakesOver5000Table(double hours);

// The table the inputs choose: the hours option where given, else the one
// the hours of the inputs take; none where they are not known.
std::optional<bool> Over5000HoursOf(const PipeInputs& inputs);

// A type (1 or 5) told neither its hours option nor its season is given the
// option its screen starts with, so that the tool and a request of one type
// come to what the window shows.
void GiveScreenStartHours(PipeInputs& inputs, int calcType);

// Why a calculation that reads the hours option (the norms, the channel, all
// criteria) cannot choose its table: the option given against the hours of
// the season given, naming both; the hours of a heating period not known.
// None where the table is known.
std::optional<std::string> HoursProblem(const PipeInputs& inputs, int calculation);

}  // namespace rezadiv
