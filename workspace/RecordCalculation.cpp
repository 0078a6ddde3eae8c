/*
 * Runs the method that matches the type on the screen and gathers what came of it into a
 * CalcOutcome. The method works through a context over the state's current record and options,
 * while its messages and result collect in the recorder; CalculateRecord joins the two once the
 * method has returned. RefuseCalculation goes through the recorder alone, so the state stays
 * untouched.
 */
#include "workspace/RecordCalculation.h"

#include <algorithm>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"

namespace rezadiv {

namespace {

// Returns the values the method worked with, for the check of a cylinder.
MethodValues RunMethod(CalcState& state, CalcFrontend& frontend, MethodTrace* trace) {
    CalcContext ctx{state.CurrentRecord(), state.CurrentOptions(), frontend};
    ctx.trace = trace;
    // A type outside 1 to 5 runs no method, and the values come back as the context was
    // constructed.
    switch (state.CurCalcType) {
        case 1:
            CalcNormFlux(ctx);
            break;
        case 2:
            CalcCondensation(ctx);
            break;
        case 3:
            CalcSurfaceTemp(ctx);
            break;
        case 4:
            CalcFreezing(ctx);
            break;
        case 5:
            CalcChannel(ctx);
            break;
    }
    return ctx.values;
}

}  // namespace

CalcOutcome CalculateRecord(CalcState& state, CalcRecorder& recorder, MethodTrace* trace) {
    const int type = state.CurCalcType;
    state.DoneFlag[type] = 1;
    const MethodValues values = RunMethod(state, recorder, trace);
    CalcOutcome outcome = recorder.Outcome(type);
    outcome.values = values;
    // ScreenProtocolPipe later compares these options with the state's to tell whether anything
    // changed since this run.
    outcome.options = state.CurrentOptions();
    outcome.record = state.CurrentRecord();
    outcome.formats = state.FieldFormat;
    // What the method came to: a thickness of zero or less needs no insulation.
    outcome.thickness = std::max(outcome.record[Thickness], 0.0);
    // The proposal gets the record's own thickness, not the clamped one: at −3 the outcome's
    // thickness is 0 while the record still holds −3.
    outcome.proposal = ProposeCylinder(type, outcome.record, values, outcome.stopped);
    state.LastOutcomes[type] = outcome;
    return outcome;
}

CalcOutcome RefuseCalculation(int type, std::string_view refusal, CalcRecorder& recorder) {
    recorder.ShowNoResult();
    recorder.InfoBox(refusal, MessageSeverity::Stop);
    return recorder.Outcome(type);
}

}  // namespace rezadiv
