#include "web/StationSearch.h"

#include <nlohmann/json.hpp>

#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "text/NumberRules.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

// As many as a list beside the search box shows.
constexpr std::size_t MostShown = 12;

std::string Decimal(double value) {
    return WithDecimalComma(BoxTextOf(value));
}

// The station's figures in a line, as the page shows them beside its name.
std::string Summary(const ClimateStation& s) {
    return "наиболее холодная пятидневка " + Decimal(s.fiveDayTemp092) + " °C (0,92), " +
           Decimal(s.fiveDayTemp098) +
           " °C (0,98); период со средней температурой до 8 °C: " + Decimal(s.days8) + " сут, " +
           Decimal(s.meanTemp8) + " °C; июль " + Decimal(s.julyMean) + " °C; год " +
           Decimal(s.yearMean) + " °C";
}

}  // namespace

std::string StationsJson(std::string_view query) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ClimateStation* s : SearchStations(query, MostShown)) {
        list.push_back({{"id", s->id},
                        {"name", s->name},
                        {"subject", s->subject},
                        {"five_day_098_c", s->fiveDayTemp098},
                        {"five_day_092_c", s->fiveDayTemp092},
                        {"heating_days", s->days8},
                        {"heating_mean_c", s->meanTemp8},
                        {"july_mean_c", s->julyMean},
                        {"year_mean_c", s->yearMean},
                        {"summary", Summary(*s)}});
    }
    return JsonText(list);
}

}  // namespace rezadiv::web
