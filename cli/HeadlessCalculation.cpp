/*
 * Runs one calculation without a window and gathers its messages, result and final state into a
 * CalcOutcome.
 */
#include "cli/HeadlessCalculation.h"

#include "workspace/Calculation.h"

namespace rezadiv::cli {

CalcOutcome RunHeadless(const CalcRequest& request) {
    CalcInputs inputs{request.type,       request.values,        request.indoors,
                      request.metalCover, request.over5000Hours, request.region};
    CalcRun run = RunCalculation(inputs);

    CalcOutcome outcome;
    outcome.type = request.type;
    outcome.region = run.state.Region;
    outcome.messages = run.outcome.MessageTexts();
    outcome.resultLine = run.outcome.resultLine;
    outcome.thickness = run.outcome.thickness;
    outcome.stopped = run.outcome.stopped;
    // Moved only after the region has been read from this same state, since a moved-from state may
    // no longer hold it.
    outcome.state = std::move(run.state);
    return outcome;
}

}  // namespace rezadiv::cli
