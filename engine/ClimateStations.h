#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace rezadiv {

// The edition of the building climatology code the stations come from, as a
// design document cites it.
inline constexpr std::string_view ClimateCodeEdition = "СП 131.13330.2025";

// A weather station of the building climatology code with the figures an
// insulation design can take from it.
struct ClimateStation {
    int id;  // the station's number in the code's order
    std::string_view name;
    std::string_view subject;  // the subject of the Federation
    double latitude;
    double longitude;
    double fiveDayTemp098;  // °C, the coldest five days, probability 0.98
    double fiveDayTemp092;  // °C, the coldest five days, probability 0.92
    double days8;           // days with a mean daily temperature of 8 °C or below
    double meanTemp8;       // °C, their mean temperature
    double days10;          // the same for 10 °C
    double meanTemp10;
    double warmestMonthMeanMax;  // °C, mean maximum of the warmest month
    double julyMean;             // °C
    double yearMean;             // °C
};

// Every station, by id from 1.
std::span<const ClimateStation> ClimateStations();

// The station with that id, or nullptr.
const ClimateStation* FindStation(long long id);

// The stations whose name holds the query, case and "ё"/"е" alike: those
// named exactly so first, then those whose name starts with it, then the
// rest, each group in the code's order; at most `limit` of them. A name typed
// in full thus heads the list even when longer names start with it. An empty
// query finds none.
std::vector<const ClimateStation*> SearchStations(std::string_view query, std::size_t limit);

// The stations whose name is the name given, case and "ё"/"е" alike, in the
// code's order: one, or several of one name in different subjects.
std::vector<const ClimateStation*> StationsNamed(std::string_view name);

// The station nearest to a place (latitude from -90 to 90, longitude from
// -180 to 180 degrees) along the Earth's surface, the first in the code's
// order on a tie; nullptr for a place off those ranges or not a number.
const ClimateStation* NearestStation(double latitude, double longitude);

}  // namespace rezadiv
