#include "cli/OutcomeJson.h"

#include <string>

namespace rezadiv::cli {

nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    const CalcRecord& record = outcome.state.CurrentRecord();
    for (int k = 1; k <= 32; ++k) {
        values[std::to_string(k)] = record[k];
    }
    return {
        {"type", outcome.type},
        {"thickness_m", outcome.thickness},
        {"result_line", outcome.resultLine},
        {"messages", outcome.messages},
        {"values", std::move(values)},
    };
}

}  // namespace rezadiv::cli
