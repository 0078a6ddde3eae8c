#include "web/StationSearch.h"

#include <nlohmann/json.hpp>

#include "calc/PipeInputs.h"
#include "calc/SiteRegion.h"
#include "engine/ClimateStations.h"
#include "engine/NormFluxTables.h"
#include "text/NumberRules.h"
#include "text/SiteText.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

// As many as a list beside the search box shows.
constexpr std::size_t MostShown = 12;

std::string Decimal(double value) {
    return WithDecimalComma(BoxTextOf(value));
}

// The station's figures in a line, as the page shows them beside its name:
// the figures a calculation takes from it, with a true minus sign.
std::string Summary(const ClimateStation& s) {
    return "наиболее холодная пятидневка " + TemperatureText(s.fiveDayTemp092) + " (0,92), " +
           TemperatureText(s.fiveDayTemp098) +
           " (0,98); период со средней температурой до 8 °C: " + Decimal(s.days8) + " сут, " +
           TemperatureText(s.meanTemp8) + "; наиболее теплый месяц, средняя максимальная " +
           TemperatureText(s.warmestMonthMeanMax) + "; год " + TemperatureText(s.yearMean);
}

// The hint of the region choice at this site for each region the designer
// may choose, in the order of the regions.
nlohmann::ordered_json RegionHints(const ClimateStation* site) {
    nlohmann::ordered_json hints = nlohmann::ordered_json::array();
    for (int region = 0; region < RegionCount; ++region) {
        hints.push_back(RegionHint(site, region));
    }
    return hints;
}

nlohmann::ordered_json StationObject(const ClimateStation& s) {
    return {{"id", s.id},
            {"name", s.name},
            {"subject", s.subject},
            {"five_day_098_c", s.fiveDayTemp098},
            {"five_day_092_c", s.fiveDayTemp092},
            {"heating_days", s.days8},
            {"heating_mean_c", s.meanTemp8},
            {"july_mean_c", s.julyMean},
            {"warmest_month_mean_max_c", s.warmestMonthMeanMax},
            {"year_mean_c", s.yearMean},
            {"summary", Summary(s)},
            {"region", SiteRegion(&s).value_or(0)},
            {"region_hints", RegionHints(&s)}};
}

}  // namespace

std::string StationsJson(std::string_view query) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ClimateStation* s : SearchStations(query, MostShown)) {
        list.push_back(StationObject(*s));
    }
    return JsonText(list);
}

std::string StationJson(long long id) {
    const ClimateStation* station = FindStation(id);
    return station ? JsonText(StationObject(*station)) : std::string("null");
}

}  // namespace rezadiv::web
