#include "cli/OutcomeJson.h"

#include <string>

namespace rezadiv::cli {

nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (int k = 1; k <= 32; ++k) {
        values[std::to_string(k)] = outcome.record[k];
    }
    return {
        {"type", outcome.type},
        {"thickness_m", outcome.thickness},
        {"result_line", outcome.resultLine},
        {"messages", outcome.MessageTexts()},
        {"values", std::move(values)},
    };
}

}  // namespace rezadiv::cli
