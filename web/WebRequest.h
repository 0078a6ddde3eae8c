#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "api/CalcRequest.h"

namespace rezadiv::web {

// A calculation asked for by the page or by a script on it, in the words of a
// project row and of the tool:
//   {"type": 1..5 | "all", "values": {"air": -5, "diameter": "108"},
//    "options": {"location": "indoors", "region": 3}, "site": null}
// A value is a JSON number or a text read by the tool's number rules.
struct WebRequest {
    int calculation = 0;     // AllCriteria or a type 1 to 5
    cli::GivenInputs given;  // every value and option as the tool's argument text
    std::optional<long long> site;
};

// The request read from its JSON text, or why not, in the tool's words.
std::variant<WebRequest, std::string> ParseWebRequest(std::string_view json);

// What the page gets back for a request.
enum class AnswerForm {
    Json,  // the line `rezadiv-calc ... --json` prints
    Text,  // what `rezadiv-calc ...` prints: the window's lines
    // The page's screen: the typed texts checked first by the pipe list's
    // cell rules, so that a refusal reads as the desktop program's
    // ({"error": "Температура воздуха: нужно число"}); then both of the above
    // as {"outcome": ..., "text": "..."}.
    Screen,
};

// Runs the request as the tool runs the same inputs and answers it in the
// tool's own words; a refused request answers {"error": "..."}.
std::string AnswerRequest(std::string_view json, AnswerForm form);

// Runs the calculation of a request `times` times, for timing it: the request
// is read once, then only the calculation with its cylinder runs.
void RepeatRequest(std::string_view json, int times);

}  // namespace rezadiv::web
