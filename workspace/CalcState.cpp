#include "workspace/CalcState.h"

namespace rezadiv {

CalcOptions CalcState::CurrentOptions() const {
    return {StatFlag[CurCalcType] != 0, TypeFlag[CurCalcType] != 0, TimeFlag[CurCalcType] != 0,
            Region};
}

}  // namespace rezadiv
