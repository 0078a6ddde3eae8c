/*
 * Builds one OptionChoices from the per-type flag arrays, so CurCalcType must be a valid index;
 * Region is not per type.
 */
#include "workspace/CalcState.h"

namespace rezadiv {

OptionChoices CalcState::CurrentOptions() const {
    OptionChoices options{StatFlag[CurCalcType] != 0, TypeFlag[CurCalcType] != 0,
                          TimeFlag[CurCalcType] != 0, Region};
    options.heatingSeason = SeasonFlag[CurCalcType] != 0;
    return options;
}

}  // namespace rezadiv
