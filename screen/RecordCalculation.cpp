/*
 * Runs the method for the type on the screen and keeps the outcome, with the state's field
 * formats, as that type's last one.
 */
#include "screen/RecordCalculation.h"

namespace rezadiv {

CalcOutcome CalculateRecord(CalcState& state, CalcRecorder& recorder, MethodTrace* trace) {
    const int type = state.CurCalcType;
    state.DoneFlag[type] = 1;
    CalcOutcome outcome =
        RunRecord(type, state.CurrentRecord(), state.CurrentOptions(), recorder, trace);
    outcome.formats = state.FieldFormat;
    state.LastOutcomes[type] = outcome;
    return outcome;
}

}  // namespace rezadiv
