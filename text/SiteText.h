#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ClimateStations.h"
#include "engine/DesignAir.h"

namespace rezadiv {

// How the building site and a station's figures read, the same in the
// window, the list, the printed sheets and the page.

// "Пункт строительства: Москва", or "Пункт строительства: —" without a site.
std::string SiteLabelText(const ClimateStation* site);

// The site as a field of the list's header shows it: "Москва (Московская)",
// or "—" without a site.
std::string SiteFieldText(const ClimateStation* site);

// A station as a list of found stations shows it: "Москва (Московская)".
std::string StationListText(const ClimateStation& station);

// The site with its subject and the edition of the code:
// "Пункт строительства: Москва (Московская), СП 131.13330.2025".
std::string SiteLineText(const ClimateStation& site);

// The air a criterion took from the site, with the figure's name:
// "температура воздуха −23 °C — температура наиболее холодной пятидневки
// обеспеченностью 0,92".
std::string SiteAirText(double celsius, std::string_view figureCaption);

// A temperature in the Russian way, with a true minus sign: "−23 °C", "5,9 °C".
std::string TemperatureText(double celsius);

// The air a criterion calculates with and where it came from, in short
// words: "5,9 (Москва)" from the site, "−5 (задано)" given, "20 (по
// умолчанию)" where the start value stood in. With a unit, the figure keeps
// it: "5,9 °C (Москва)". `site` is the site the air was chosen at.
std::string CriterionAirText(const DesignAir& air, const ClimateStation* site,
                             std::string_view unit = {});

// Where that air came from, in the same words: "Москва", "задано", "по умолчанию".
std::string AirSourceWord(const DesignAir& air, const ClimateStation* site);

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
