/*
 * Turns a climate station, and the air temperature a calculation uses, into Russian display text.
 * Numbers pass through Decimal, SignedDecimal or Degrees, which settle the comma and the sign, and
 * the public functions put names, units and captions around them. A station passed by pointer may
 * be null, meaning that no site is chosen.
 */
#include "text/SiteText.h"

#include <cmath>

#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

// The figures of the code carry at most two decimals; the shortest text
// keeps exactly those the table gives.
std::string Decimal(double value) {
    return WithDecimalComma(FormatShortestPlain(value));
}

// A figure with a true minus sign: "−23", "5,9"; one that rounds to zero
// shows no sign.
std::string SignedDecimal(double value) {
    // The sign is taken off first because the number formatter writes a hyphen-minus: −23.5
    // becomes "23,5" and only then gets the true minus in front.
    const std::string digits = Decimal(std::fabs(value));
    return (value < 0 && digits != "0" ? "−" : "") + digits;
}

constexpr const char* NoSite = "—";

// The hemisphere words replace the sign: with the latitude words 55.75 gives "55,75° с. ш." and
// −55.75 gives "55,75° ю. ш."; zero takes the positive words.
std::string Degrees(double value, const char* positive, const char* negative) {
    return WithDecimalComma(FormatFixed(std::fabs(value), 1, 2)) + "° " +
           (value < 0 ? negative : positive);
}

}  // namespace

std::string SiteLabelText(const ClimateStation* site) {
    return std::string("Пункт строительства: ") + (site ? std::string(site->name) : NoSite);
}

std::string SiteFieldText(const ClimateStation* site) {
    return site ? StationListText(*site) : NoSite;
}

std::string StationListText(const ClimateStation& station) {
    return std::string(station.name) + " (" + std::string(station.subject) + ")";
}

std::string SiteLineText(const ClimateStation& site) {
    return "Пункт строительства: " + StationListText(site) + ", " + std::string(ClimateCodeEdition);
}

std::string SiteAirText(double celsius, std::string_view figureCaption) {
    return "температура воздуха " + TemperatureText(celsius) + " — " + std::string(figureCaption);
}

std::string TemperatureText(double celsius) {
    return SignedDecimal(celsius) + " °C";
}

std::string AirSourceWord(const DesignAir& air, const ClimateStation* site) {
    switch (air.source) {
        case AirSource::Site:
            // Air can be marked as the site's while no station is passed; the general words then
            // keep the brackets of CriterionAirText from standing empty.
            return site ? std::string(site->name) : "пункт строительства";
        case AirSource::Given:
            return "задано";
        case AirSource::Start:
            break;
    }
    return "по умолчанию";
}

std::string CriterionAirText(const DesignAir& air, const ClimateStation* site,
                             std::string_view unit) {
    std::string text = SignedDecimal(air.value);
    if (!unit.empty()) {
        text += " " + std::string(unit);
    }
    return text + " (" + AirSourceWord(air, site) + ")";
}

// The length of the heating period is a count of days, so it takes Decimal and its own unit, while
// the temperatures take TemperatureText for the true minus.
std::vector<StationFigure> StationFigures(const ClimateStation& s) {
    return {
        {"Наиболее холодная пятидневка, обеспеченность 0,92", TemperatureText(s.fiveDayTemp092)},
        {"Наиболее холодная пятидневка, обеспеченность 0,98", TemperatureText(s.fiveDayTemp098)},
        {"Отопительный период (до 8 °C), продолжительность", Decimal(s.days8) + " сут"},
        {"Отопительный период (до 8 °C), средняя температура", TemperatureText(s.meanTemp8)},
        {"Средняя годовая температура", TemperatureText(s.yearMean)},
        {"Средняя максимальная температура наиболее теплого месяца",
         TemperatureText(s.warmestMonthMeanMax)},
        {"Координаты",
         Degrees(s.latitude, "с. ш.", "ю. ш.") + ", " + Degrees(s.longitude, "в. д.", "з. д.")},
    };
}

}  // namespace rezadiv
