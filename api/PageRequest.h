#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "api/Request.h"

namespace rezadiv::api {

// A calculation asked for by the page or by a script on it, in the words of
// a project row:
//   {"type": 1..5 | "all", "values": {"air": -5, "diameter": "108"},
//    "options": {"location": "indoors", "region": 3}, "site": null}
// A JSON number is the value itself; a text is what a box holds ("20,5",
// "-5"), read once here by the box rules. The request, or the page's refusal.
std::variant<Request, std::string> ReadPageRequest(std::string_view json);

}  // namespace rezadiv::api
