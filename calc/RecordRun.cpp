/*
 * Runs a type's method on a filled record and gathers what it came to. RunRecord picks the method
 * by number, replays its result into the recorder through ReplayResult, then completes the
 * recorder's outcome with the values, the options, the changed record and a cylinder proposal.
 * RefuseCalculation runs no method and returns the recorder's outcome alone.
 */
#include "calc/RecordRun.h"

#include <algorithm>
#include <array>

#include "calc/CalcTypes.h"
#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"
#include "text/MethodMessages.h"

namespace rezadiv {

namespace {

using Method = MethodResult (*)(CalcRecord&, const OptionChoices&, MethodTrace*);

// The method of each type, by its number.
constexpr std::array<Method, CalcTypeCount> Methods{
    nullptr, CalcNormFlux, CalcCondensation, CalcSurfaceTemp, CalcFreezing, CalcChannel,
};

// A refusal empties the result line before its message.
void ReplayRefusal(std::string_view message, CalcFrontend& frontend) {
    frontend.ShowNoResult();
    frontend.InfoBox(message, MessageSeverity::Stop);
}

}  // namespace

void ReplayResult(const MethodResult& result, CalcFrontend& frontend) {
    // The warnings come out in the order of AllWarnings, and they are shown even when the method
    // stopped.
    for (const MethodWarning warning : AllWarnings) {
        if (result.warnings.Has(warning)) {
            frontend.InfoBox(WarningMessage(warning), MessageSeverity::Warning);
        }
    }
    if (!result.stop) {
        frontend.ShowResult(result.thickness.value_or(0.0));
        return;
    }
    const std::string message = StopMessage(*result.stop);
    if (result.stop->stage == StopStage::Refused) {
        ReplayRefusal(message, frontend);
        return;
    }
    frontend.InfoBox(message, MessageSeverity::Stop);
    frontend.ShowNoResult();
}

CalcOutcome RunRecord(int type, CalcRecord& record, const OptionChoices& options,
                      CalcRecorder& recorder, MethodTrace* trace) {
    MethodValues values;
    if (IsCalcType(type)) {
        // Slot 0 of Methods is null, so the IsCalcType test above must come before this call.
        const MethodResult result = Methods[static_cast<std::size_t>(type)](record, options, trace);
        ReplayResult(result, recorder);
        values = result.values;
    }
    CalcOutcome outcome = recorder.Outcome(type);
    outcome.values = values;
    outcome.options = options;
    // The copy has to follow the method, which writes its results into the record.
    outcome.record = record;
    // What the method came to: a thickness of zero or less needs no insulation.
    outcome.thickness = std::max(outcome.record[Thickness], 0.0);
    // The proposal reads the record, the values and the stop flag, so it comes after they are set.
    outcome.proposal = ProposeCylinder(type, outcome.record, values, outcome.stopped);
    return outcome;
}

CalcOutcome RefuseCalculation(int type, std::string_view refusal, CalcRecorder& recorder) {
    ReplayRefusal(refusal, recorder);
    return recorder.Outcome(type);
}

}  // namespace rezadiv
