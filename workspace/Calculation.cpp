#include "workspace/Calculation.h"

#include "workspace/CalculateCommand.h"
#include "workspace/TextInputBoxes.h"

namespace rezadiv {

namespace {

// Nobody watches a calculation without a window: the outcome keeps it all.
class SilentFrontend : public CalcFrontend {
public:
    void InfoBox(std::string_view, MessageSeverity) override {}
    void ShowResult(double) override {}
    void ShowNoResult() override {}
};

void SetFlag(std::array<int, CalcTypeCount>& flags, int type, const std::optional<bool>& value) {
    if (value) {
        flags[type] = *value ? 1 : 0;
    }
}

}  // namespace

CalcRun RunCalculation(const CalcInputs& inputs) {
    CalcRun run;
    CalcState& state = run.state;
    state.CurCalcType = inputs.type;
    if (inputs.type >= 1 && inputs.type < CalcTypeCount) {
        SetFlag(state.StatFlag, inputs.type, inputs.indoors);
        SetFlag(state.TypeFlag, inputs.type, inputs.metalCover);
        SetFlag(state.TimeFlag, inputs.type, inputs.over5000Hours);
    }
    state.Region = inputs.region.value_or(0);

    TextInputBoxes boxes;
    for (const auto& [field, text] : inputs.texts) {
        boxes.SetText(field, text);
    }
    SilentFrontend frontend;
    run.outcome = RunCalculateCommand(state, boxes, frontend);
    return run;
}

}  // namespace rezadiv
