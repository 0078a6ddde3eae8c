#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcRecorder.h"
#include "calc/Calculation.h"
#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv::testing {

// Box texts by field, as a user types them.
using BoxTexts = std::vector<std::pair<int, std::string>>;

// The window's state after its calculate button, and what the run came to.
struct BoxRun {
    CalcState state;
    CalcOutcome outcome;
};

// The window's calculate button on a fresh start screen whose boxes hold
// `texts`, the options as set or at their start: the text as typed reaches
// the record and the report, as in the window.
inline BoxRun RunOnBoxes(int type, const BoxTexts& texts,
                         std::optional<OptionChoices> options = std::nullopt) {
    BoxRun run;
    run.state.CurCalcType = type;
    if (options) {
        run.state.SetOptions(type, OptionsAsRead(type, *options));
    }
    TextInputBoxes boxes;
    for (const auto& [field, text] : texts) {
        boxes.SetText(field, text);
    }
    CalcRecorder recorder;
    run.outcome = RunCalculateCommand(run.state, boxes, recorder);
    return run;
}

}  // namespace rezadiv::testing
