#include "screen/CalcState.h"

namespace rezadiv {

OptionChoices CalcState::OptionsOf(int type) const {
    OptionChoices options{StatFlag[type] != 0, TypeFlag[type] != 0, TimeFlag[type] != 0, Region};
    options.heatingSeason = SeasonFlag[type] != 0;
    return options;
}

void CalcState::SetOptions(int type, const OptionChoices& options) {
    StatFlag[type] = options.indoors ? 1 : 0;
    TypeFlag[type] = options.metalCover ? 1 : 0;
    TimeFlag[type] = options.over5000Hours ? 1 : 0;
    Region = options.region;
    SeasonFlag[type] = options.heatingSeason ? 1 : 0;
}

OptionChoices CalcState::CurrentOptions() const {
    return OptionsOf(CurCalcType);
}

}  // namespace rezadiv
