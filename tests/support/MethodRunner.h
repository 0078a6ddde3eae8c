/*
 * Runs one calculation method on a prepared record with a recording front end and hands both back
 * for a test to inspect.
 */
#pragma once

#include <vector>

#include "engine/CalcFrontend.h"
#include "engine/CalcRecord.h"
#include "workspace/CalcRecorder.h"

namespace rezadiv::testing {

struct FieldValue {
    int field;
    double value;
};

struct MethodRun {
    CalcRecord record{};
    CalcRecorder frontend;
};

using CalcMethod = void (*)(CalcContext&);

// Runs a method on a record that holds `values` over `start`.
inline MethodRun RunMethod(CalcMethod method, const std::vector<FieldValue>& values,
                           OptionChoices options = {}, int region = 0, CalcRecord start = {}) {
    MethodRun run{start, CalcRecorder()};
    // The region argument replaces whatever region the options carried, so a region set only in
    // the options is lost.
    options.region = region;
    for (const auto& v : values) {
        // A field listed twice keeps its last value.
        run.record[v.field] = v.value;
    }
    CalcContext ctx{run.record, options, run.frontend};
    method(ctx);
    return run;
}

}  // namespace rezadiv::testing
