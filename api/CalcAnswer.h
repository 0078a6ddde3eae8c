#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "api/CalcRequest.h"
#include "engine/ClimateStations.h"
#include "workspace/Calculation.h"
#include "workspace/Governing.h"

namespace rezadiv::cli {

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

// Runs a TYPE or all (AllCriteria) on its inputs by name as typed, at the
// building site or without one. The usage message when an input is refused,
// the calculation takes no air from a site, or all lacks what it needs.
std::variant<CalcAnswer, std::string> AnswerCalculation(int calculation, const GivenInputs& given,
                                                        const ClimateStation* site);

}  // namespace rezadiv::cli
