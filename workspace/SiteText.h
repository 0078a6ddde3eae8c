#pragma once

#include <string>
#include <vector>

#include "engine/ClimateStations.h"

namespace rezadiv {

// How the building site and a station's figures read, the same in the
// window, the list, the printed sheets and the page.

// "Пункт строительства: Москва", or "Пункт строительства: —" without a site.
std::string SiteLabelText(const ClimateStation* site);

// A station as a list of found stations shows it: "Москва (Московская)".
std::string StationListText(const ClimateStation& station);

// A temperature in the Russian way, with a true minus sign: "−23 °C", "5,9 °C".
std::string TemperatureText(double celsius);

// One of the station's figures: what it is, and its value with the unit.
struct StationFigure {
    std::string caption;
    std::string value;
};

// The figures a design takes from the station, in the order a designer
// looks them up: the coldest five days, the heating period, the year, the
// warmest month; then where the station lies.
std::vector<StationFigure> StationFigures(const ClimateStation& station);

}  // namespace rezadiv
