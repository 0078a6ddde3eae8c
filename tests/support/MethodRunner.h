#pragma once

#include <optional>
#include <vector>

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv::testing {

struct FieldValue {
    int field;
    double value;
};

// The record after a run of a method, and what the method came to.
struct MethodRun {
    CalcRecord record{};
    MethodResult result;

    // The reason the method stopped; none when it gave a thickness.
    std::optional<StopReason> Reason() const {
        return result.stop ? std::optional(result.stop->reason) : std::nullopt;
    }
    // True when the method refused its inputs before computing anything.
    bool Refused() const { return result.stop && result.stop->stage == StopStage::Refused; }
};

// The stops a test expects: a refusal of the inputs, and a stop after the
// start with the figures its message states.
inline MethodStop RefusedFor(StopReason reason) {
    return {StopStage::Refused, reason, {}};
}
inline MethodStop StoppedFor(StopReason reason, double first = 0.0, double last = 0.0) {
    return {StopStage::Stopped, reason, {first, last}};
}

using CalcMethod = MethodResult (*)(CalcRecord&, const OptionChoices&, MethodTrace*);

// Runs a method on a record that holds `values` over `start`.
inline MethodRun RunMethod(CalcMethod method, const std::vector<FieldValue>& values,
                           OptionChoices options = {}, int region = 0, CalcRecord start = {},
                           MethodTrace* trace = nullptr) {
    MethodRun run{start, {}};
    options.region = region;
    for (const auto& v : values) {
        run.record[v.field] = v.value;
    }
    run.result = method(run.record, options, trace);
    return run;
}

}  // namespace rezadiv::testing
