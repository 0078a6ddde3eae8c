#include "workspace/ScreenPipeRow.h"

#include <optional>
#include <string>

#include "workspace/CalcTypes.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

namespace {

// The option of the pipe's inputs that a choice of the input table sets.
std::optional<bool> PipeInputs::*ChoiceSlot(const InputSpec& input) {
    if (input.name == "location") {
        return &PipeInputs::indoors;
    }
    if (input.name == "cover") {
        return &PipeInputs::metalCover;
    }
    if (input.name == "hours") {
        return &PipeInputs::over5000Hours;
    }
    return nullptr;
}

// The flag of the state that holds the same choice for the type on the screen.
int ChoiceFlag(const CalcState& state, const InputSpec& input) {
    const int t = state.CurCalcType;
    if (input.name == "location") {
        return state.StatFlag[t];
    }
    return input.name == "cover" ? state.TypeFlag[t] : state.TimeFlag[t];
}

}  // namespace

PipeRow ScreenPipeRow(const CalcState& state, const InputBoxes& boxes, int region) {
    PipeRow row;
    const int type = state.CurCalcType;
    row.calculation = type;
    for (const InputSpec& input : InputTable()) {
        if (!ReadsInput(input, type)) {
            continue;
        }
        switch (input.kind) {
            case InputKind::Value:
                row.inputs.values[std::string(input.name)] =
                    ReadBoxNumber(boxes.Text(InputField(input, type)));
                break;
            case InputKind::Choice:
                if (auto slot = ChoiceSlot(input)) {
                    row.inputs.*slot = ChoiceFlag(state, input) == 1;
                }
                break;
            case InputKind::Region:
                row.inputs.region = region;
                break;
        }
    }
    return row;
}

}  // namespace rezadiv
