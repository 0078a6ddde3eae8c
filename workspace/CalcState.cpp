#include "workspace/CalcState.h"

namespace rezadiv {

OptionChoices CalcState::CurrentOptions() const {
    return {StatFlag[CurCalcType] != 0, TypeFlag[CurCalcType] != 0, TimeFlag[CurCalcType] != 0,
            Region};
}

}  // namespace rezadiv
