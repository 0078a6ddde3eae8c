#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "api/Request.h"
#include "calc/Calculation.h"
#include "calc/Governing.h"
#include "engine/ClimateStations.h"

namespace rezadiv::api {

// One calculation asked of the tool or of the page, answered in both forms.
struct CalcAnswer {
    nlohmann::ordered_json json;  // as --json prints it
    std::string text;             // as the tool prints it without --json
    bool stopped = false;         // a message stopped it, or by all criteria it is incomplete
    std::optional<CalcRun> run;   // the run of a single type, for its report page
    // The calculation with every step it worked, for its protocol.
    std::optional<PipeRun> pipeRun;
    OptionChoices options;  // as the calculation read them
};

// Why a request whose inputs all read cannot be calculated.
struct CalcRefused {
    enum class Why {
        SiteNotRead,  // the calculation takes no air from a site
        Lacking,      // by all criteria it lacks what it needs
    };
    Why why;
    LackingInputs lacking;
};

// Runs a TYPE or all (AllCriteria) on the request's inputs, at its building
// site or without one.
std::variant<CalcAnswer, CalcRefused> AnswerCalculation(const Request& request);

}  // namespace rezadiv::api
