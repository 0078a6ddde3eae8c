#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/ClimateStations.h"

namespace rezadiv::api {

// The station that --site names: by its id; else by its whole name (case
// and "ё"/"е" aside); else the one station whose name holds the text. A
// text that fits no station, or several, is the usage message that says so
// and lists the candidates ("282 Москва (Московская)").
std::variant<const ClimateStation*, std::string> FindSiteOption(std::string_view text);

// A station as the candidates of --site list it: "282 Москва (Московская)".
std::string CandidateText(const ClimateStation& station);

// The stations whose name holds the text, or every station without one, one
// line each with a heading line: id, name, subject and the figures a design
// takes from it, separated by tabs, decimal commas.
std::string StationsTable(std::string_view text);

// The same stations as a JSON array.
std::string StationsJson(std::string_view text);

}  // namespace rezadiv::api
