#pragma once

#include <string>
#include <string_view>

namespace rezadiv::web {

// The climate stations whose name holds the query, as JSON for the page's
// site search: [{"id", "name", "subject", "five_day_092_c", ...}, ...].
std::string StationsJson(std::string_view query);

}  // namespace rezadiv::web
