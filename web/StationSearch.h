#pragma once

#include <string>
#include <string_view>

namespace rezadiv::web {

// The climate stations whose name holds the query, as JSON for the page's
// site search: [{"id", "name", "subject", "five_day_092_c", ..., "region",
// "region_hints"}, ...]: the region its subject proposes and the hint of the
// region choice for each region chosen.
std::string StationsJson(std::string_view query);

// The station of an id, as one item of StationsJson, or null: the site a
// pipe list names, for the calculation screen that shares it.
std::string StationJson(long long id);

}  // namespace rezadiv::web
