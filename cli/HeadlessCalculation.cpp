#include "cli/HeadlessCalculation.h"

#include <algorithm>

#include "engine/Messages.h"
#include "workspace/CalculateCommand.h"
#include "workspace/NumberRules.h"
#include "workspace/TextInputBoxes.h"

namespace rezadiv::cli {

namespace {

class HeadlessFrontend : public CalcFrontend {
public:
    HeadlessFrontend(CalcOutcome& outcome) : outcome_(outcome) {}

    void InfoBox(std::string_view text) override { outcome_.messages.emplace_back(text); }
    void ShowResult(double thickness) override { outcome_.resultLine = ResultLineText(thickness); }
    int RegionIndex() const override { return outcome_.region; }

private:
    CalcOutcome& outcome_;
};

void SetFlag(std::array<int, CalcTypeCount>& flags, int type, const std::optional<bool>& value) {
    if (value) {
        flags[type] = *value ? 1 : 0;
    }
}

}  // namespace

CalcOutcome RunHeadless(const CalcRequest& request) {
    CalcOutcome outcome;
    outcome.type = request.type;
    outcome.region = request.region.value_or(0);

    CalcState& state = outcome.state;
    state.CurCalcType = request.type;
    SetFlag(state.StatFlag, request.type, request.indoors);
    SetFlag(state.TypeFlag, request.type, request.metalCover);
    SetFlag(state.TimeFlag, request.type, request.over5000Hours);

    TextInputBoxes boxes;
    for (const auto& [field, text] : request.values) {
        boxes.SetText(field, text);
    }
    HeadlessFrontend frontend(outcome);
    RunCalculateCommand(state, boxes, frontend);

    outcome.thickness = state.CurrentRecord()[Thickness];
    outcome.stopped = std::any_of(outcome.messages.begin(), outcome.messages.end(),
                                  [](const std::string& m) { return !messages::IsWarning(m); });
    return outcome;
}

}  // namespace rezadiv::cli
