#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "api/Request.h"

namespace rezadiv::web {

// What the page gets back for a request (api/PageRequest.h).
enum class AnswerForm {
    Json,  // the line `rezadiv-calc ... --json` prints
    Text,  // what `rezadiv-calc ...` prints: the window's lines
    // The page's screen: both of the above as {"outcome": ..., "text": "..."}.
    Screen,
};

// The request as the page runs it, or the page's refusal. The page keeps one
// site for every calculation; those that take no air from it run without.
std::variant<api::Request, std::string> PageRequest(std::string_view json);

// Runs the request as the tool runs the same inputs and answers it in the
// tool's own words; a refused request answers {"error": "..."} in the page's
// words ("Температура воздуха: нужно число").
std::string AnswerRequest(std::string_view json, AnswerForm form);

// Runs the calculation of a request `times` times, for timing it: the request
// is read once, then only the calculation with its cylinder runs.
void RepeatRequest(std::string_view json, int times);

}  // namespace rezadiv::web
