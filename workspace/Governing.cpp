/*
 * Runs a pipe's calculation, for one type or by all criteria, and finds the run that sets its
 * insulation thickness. RunPipeCalculation collects the runs first, with RunAll deciding which
 * criteria apply. The governing index and the stopped flag are derived from the finished list, and
 * the proposal comes last because it depends on both. The other functions serve a list of inputs:
 * which ones a calculation reads and what to show for one not given.
 */
#include "workspace/Governing.h"

#include <algorithm>

#include "workspace/FieldLayout.h"

namespace rezadiv {

namespace {

constexpr std::string_view SurfaceName = "surface";
// Freezing is checked by all criteria only when this is given.
constexpr std::string_view NoFlowHoursName = "no-flow-hours";

// The result of FindInput is dereferenced unchecked, so the name must be one that it knows.
double InputOrStart(const PipeInputs& inputs, std::string_view name) {
    return ValueOrStart(inputs, *FindInput(name));
}

void RunCriterion(PipeRun& run, const CalcInputs& inputs) {
    run.criteria.push_back({inputs.type, RunCalculation(inputs).outcome});
}

// The criteria in their order, each when it applies.
void RunAll(PipeRun& run, const PipeInputs& inputs) {
    // Start values stand in for missing inputs here, so they too decide which criteria apply.
    const double air = InputOrStart(inputs, "air");
    const double coolant = InputOrStart(inputs, "coolant");
    const OptionChoices options = OptionsOrStart(inputs, AllCriteria);

    if (coolant > air) {
        RunCriterion(run, InputsForType(inputs, 1));
    }
    const double surface = RecommendedSurfaceTemp(options.indoors, options.metalCover, coolant);
    if (coolant > surface) {
        CalcInputs surfaceInputs = InputsForType(inputs, 3);
        // Written after InputsForType has filled the inputs, so it replaces any surface
        // temperature already among them.
        surfaceInputs.values[GivenSurfaceTemp] = surface;
        RunCriterion(run, surfaceInputs);
    }
    // Both comparisons with the air are strict: a coolant exactly as warm as the air runs neither
    // the norms nor condensation.
    if (coolant < air && options.indoors) {
        RunCriterion(run, InputsForType(inputs, 2));
    }
    if (air < 0 && inputs.Given(NoFlowHoursName)) {
        RunCriterion(run, InputsForType(inputs, 4));
    }
}

// The criterion whose proposal the pipe takes: the governing one, or for a
// single type its only run, which may propose nothing and say why.
const CriterionRun* ProposingCriterion(const PipeRun& run) {
    if (const CriterionRun* governing = run.Governing()) {
        return governing;
    }
    // A single type falls back to its one run so that the run's own note is kept. By all criteria
    // there is no such fallback, as ProposalOfRun writes a common note instead.
    return run.calculation != AllCriteria && run.criteria.size() == 1 ? &run.criteria[0] : nullptr;
}

CylinderProposal ProposalOfRun(const PipeRun& run) {
    if (const CriterionRun* criterion = ProposingCriterion(run)) {
        return criterion->outcome.proposal;
    }
    CylinderProposal none;
    // When every criterion stopped, none of them showed that insulation is unnecessary, so the
    // note stays empty.
    if (!run.stopped) {
        none.note = NoInsulationByAllCriteria;
    }
    return none;
}

}  // namespace

std::optional<std::size_t> GoverningIndex(const std::vector<CriterionRun>& criteria) {
    std::optional<std::size_t> governing;
    double largest = 0.0;
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const CalcOutcome& outcome = criteria[i].outcome;
        // Starting from 0 with a strict comparison keeps out zero thickness and leaves a tie with
        // the earlier run: 0.04, 0.06, 0.06 gives index 1.
        if (!outcome.stopped && outcome.thickness > largest) {
            largest = outcome.thickness;
            governing = i;
        }
    }
    return governing;
}

bool CalculationReads(int calculation, const InputSpec& input) {
    if (calculation != AllCriteria) {
        return ReadsInput(input, calculation);
    }
    if (input.name == SurfaceName) {
        return false;
    }
    for (const int type : {1, 2, 3, 4}) {
        if (ReadsInput(input, type)) {
            return true;
        }
    }
    return false;
}

bool ShowsStartValues(int calculation) {
    return calculation != AllCriteria;
}

// An empty result has two causes: the calculation does not read the input, or it runs by all
// criteria and the input was not given.
std::optional<double> ValueAsRead(int calculation, const PipeInputs& inputs,
                                  const InputSpec& input) {
    if (!CalculationReads(calculation, input)) {
        return std::nullopt;
    }
    if (!ShowsStartValues(calculation)) {
        return inputs.Given(input.name);
    }
    return ValueOrStart(inputs, input);
}

// The pointer leads into the criteria vector, so it must not outlive the run or a change to that
// vector.
const CriterionRun* PipeRun::Governing() const {
    return governing ? &criteria[*governing] : nullptr;
}

std::vector<CalcMessage> PipeRun::Messages() const {
    std::vector<CalcMessage> all;
    for (const CriterionRun& c : criteria) {
        all.insert(all.end(), c.outcome.messages.begin(), c.outcome.messages.end());
    }
    return all;
}

bool PipeRun::AnyStopped() const {
    return std::any_of(criteria.begin(), criteria.end(),
                       [](const CriterionRun& c) { return c.outcome.stopped; });
}

PipeRun RunPipeCalculation(int calculation, const PipeInputs& inputs) {
    PipeRun run;
    run.calculation = calculation;
    if (calculation == AllCriteria) {
        RunAll(run, inputs);
    } else if (IsPipeCalculation(calculation)) {
        RunCriterion(run, InputsForType(inputs, calculation));
    }
    run.governing = GoverningIndex(run.criteria);
    run.thickness = run.governing ? run.criteria[*run.governing].outcome.thickness : 0.0;
    // all_of is true for an empty list, so without the first test a pipe to which no criterion
    // applied would count as stopped.
    run.stopped = !run.criteria.empty() &&
                  std::all_of(run.criteria.begin(), run.criteria.end(),
                              [](const CriterionRun& c) { return c.outcome.stopped; });
    run.proposal = ProposalOfRun(run);
    return run;
}

}  // namespace rezadiv
