#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/Request.h"

namespace rezadiv::web {

// What the page gets back for a request (api/PageRequest.h).
enum class AnswerForm {
    Json,  // the line `rezadiv-calc ... --json` prints
    Text,  // what `rezadiv-calc ...` prints: the window's lines
    // The page's screen: both of the above as {"outcome": ..., "text": "...",
    // "site_line": "..."}, the site's line heading the text of a single type
    // ("" without one); a required input left blank is named as missing
    // ({"error": "не задано: …"}), never taken at its start value.
    Screen,
};

// Runs the request as the tool runs the same inputs and answers it in the
// tool's own words; a refused request answers {"error": "..."} in the page's
// words ("Температура воздуха: нужно число").
std::string AnswerRequest(std::string_view json, AnswerForm form);

// A request as the page's screen runs it: the page's one site only where the
// calculation takes air from it, and a required input left blank named as
// missing. The request, or the page's refusal.
std::variant<api::Request, std::string> ScreenRequest(std::string_view json);

// A request with its answer, as the page calculated it.
struct PageCalculation {
    api::Request request;
    api::CalcAnswer answer;
};

// The calculation on the page's screen, or the refusal the screen shows for
// it instead of a result (ScreenRequest, a single type that could not run).
std::variant<PageCalculation, std::string> CalculateScreen(std::string_view json);

// Runs the calculation of a request `times` times, for timing it: the request
// is read once, then only the calculation with its cylinder runs.
void RepeatRequest(std::string_view json, int times);

}  // namespace rezadiv::web
