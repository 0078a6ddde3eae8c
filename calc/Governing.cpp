#include "calc/Governing.h"

#include <algorithm>
#include <array>

#include "calc/Calculation.h"
#include "calc/CriterionAir.h"
#include "calc/OperatingHours.h"
#include "engine/ProductSelection.h"
#include "text/ApplicabilityText.h"

namespace rezadiv {

namespace {

// The criteria by all criteria, in the order they are listed.
constexpr std::array<Criterion, 4> CriteriaInOrder{Criterion::Norms, Criterion::SurfaceTemp,
                                                   Criterion::Condensation, Criterion::Freezing};

// What a criterion depends on besides the air of its own.
struct PipeConditions {
    const PipeInputs& inputs;
    OptionChoices options;
    double coolant;  // °C, the maximum
    double normsCoolant;  // °C, the medium the norms take
};

Applicability ApplicabilityOf(Criterion criterion, const PipeConditions& pipe, double air) {
    const OptionChoices& o = pipe.options;
    switch (criterion) {
        case Criterion::Norms:
            return NormsApplicability(pipe.normsCoolant, air, o.indoors);
        case Criterion::SurfaceTemp:
            return SurfaceTempApplicability(pipe.coolant, o.indoors, o.metalCover, o.serviceZone);
        case Criterion::Condensation:
            return CondensationApplicability(pipe.coolant, air, o.indoors);
        case Criterion::Freezing:
            // Freezing is checked by all criteria only where the time without flow is given.
            return FreezingApplicability(
                air, FreezingWaterStart(pipe.inputs.Given(InputId::Water), pipe.coolant),
                pipe.inputs.Given(InputId::NoFlowHours).has_value());
        case Criterion::Channel:
            break;
    }
    return {};
}

// The criterion's type with the pipe's inputs and the air of the criterion;
// the surface temperature at the one recommended, the standing water from
// its own temperature or the coolant's.
CalcInputs CriterionInputs(Criterion criterion, const PipeConditions& pipe, const DesignAir& air) {
    CalcInputs in = InputsForType(pipe.inputs, static_cast<int>(criterion));
    // A criterion names what it lacks where no other value stands in.
    in.namesBlanksAs = Calculation::AllCriteria;
    if (air.source != AirSource::Start) {
        in.values[AirTemp] = air.value;
    }
    // The norms take the pipe's K by the rule of all criteria, not the
    // screen's start of type 1.
    in.options.lossFactor = pipe.options.lossFactor;
    if (criterion == Criterion::Norms) {
        in.values[CoolantTemp] = pipe.normsCoolant;
    } else if (criterion == Criterion::SurfaceTemp) {
        in.values[GivenSurfaceTemp] =
            RecommendedSurfaceTemp(pipe.options.indoors, pipe.options.metalCover, pipe.coolant);
    } else if (criterion == Criterion::Freezing) {
        in.values[WaterTemp] = FreezingWaterStart(pipe.inputs.Given(InputId::Water), pipe.coolant);
    }
    return in;
}

// The norms may take a medium other than the maximum (the mean of the year
// of a water network): the cylinder's check stays at the norms' medium, the
// vapour barrier and the product's range take the maximum.
void ProposeAtMaximum(CalcOutcome& outcome, double coolant) {
    CalcRecord atMaximum = outcome.record;
    atMaximum[CoolantTemp] = coolant;
    CylinderProposal proposal =
        ProposeCylinder(outcome.type, atMaximum, outcome.values, outcome.stopped);
    if (proposal.cylinder) {
        const double outer =
            proposal.pipeDiameterM + 2.0 * proposal.cylinder->thicknessMm / 1000.0;
        proposal.check = CheckInsulation(outcome.type, outcome.record, outcome.values, outer);
    }
    outcome.proposal = std::move(proposal);
}

// The criterion's run at its air. The norms of a medium below 0 °C, which
// the program has no tables for, stop as a method that cannot calculate
// does, so that the pipe's calculation is not complete rather than need no
// insulation.
CalcOutcome RunCriterion(Criterion criterion, const PipeConditions& pipe, const DesignAir& air,
                         bool keepTrace, MethodTrace* trace) {
    CalcInputs in = CriterionInputs(criterion, pipe, air);
    if (criterion == Criterion::Norms && NormsForColdMedium(pipe.normsCoolant)) {
        return StopBeforeMethod(in, NoColdMediumNorms);
    }
    if (criterion == Criterion::Norms) {
        if (const auto problem = HoursProblem(pipe.inputs, NumberOf(Calculation::AllCriteria))) {
            return StopBeforeMethod(in, *problem);
        }
    }
    in.keepTrace = keepTrace;
    CalcOutcome outcome = CalculateInputs(in, trace);
    if (criterion == Criterion::Norms && pipe.normsCoolant != pipe.coolant) {
        ProposeAtMaximum(outcome, pipe.coolant);
    }
    return outcome;
}

void RunAll(PipeRun& run, const PipeInputs& inputs, bool keepTrace) {
    run.lacking = LackOf(inputs);
    if (run.lacking.Any()) {
        return;
    }
    const double coolant = ValueOrStart(inputs, InputId::Coolant);
    const PipeConditions pipe{inputs, OptionsOrStart(inputs, Calculation::AllCriteria), coolant,
                              inputs.Given(InputId::CoolantNorms).value_or(coolant)};
    run.criteria.reserve(CriteriaInOrder.size());
    for (const Criterion criterion : CriteriaInOrder) {
        CriterionRun c;
        c.type = static_cast<int>(criterion);
        const DesignAir air = CriterionAir(criterion, inputs, pipe.options);
        c.air = air;
        c.applicability = ApplicabilityOf(criterion, pipe, air.value);
        if (c.Applies()) {
            c.outcome = RunCriterion(criterion, pipe, air, keepTrace, &c.trace);
        }
        run.criteria.push_back(std::move(c));
    }
}

// The one criterion of a single type: its run as it came.
CriterionRun CriterionOfType(CalcRun ran) {
    CriterionRun c;
    c.type = ran.outcome.type;
    c.air = ran.air;
    c.outcome = std::move(ran.outcome);
    c.trace = std::move(ran.trace);
    return c;
}

// A row of the list calculates only from the values it holds.
void RunType(PipeRun& run, const PipeInputs& inputs, int type, bool keepTrace) {
    CalcInputs in = InputsForType(inputs, type);
    in.keepTrace = keepTrace;
    in.namesBlanksAs = CalculationOfType(type);
    if (const auto problem = HoursProblem(inputs, type)) {
        CalcRun stopped;
        stopped.outcome = StopBeforeMethod(in, *problem);
        stopped.options = stopped.outcome.options;
        stopped.site = in.site;
        stopped.air = TypeAir(in);
        run.criteria.push_back(CriterionOfType(std::move(stopped)));
        return;
    }
    run.criteria.push_back(CriterionOfType(RunCalculation(in)));
}

// The criterion whose proposal the pipe takes: the governing one, or for a
// single type its only run, which may propose nothing and say why.
const CriterionRun* ProposingCriterion(const PipeRun& run) {
    if (const CriterionRun* governing = run.Governing()) {
        return governing;
    }
    return run.calculation != Calculation::AllCriteria && run.criteria.size() == 1
               ? &run.criteria[0]
               : nullptr;
}

CylinderProposal ProposalOfRun(const PipeRun& run) {
    if (const CriterionRun* criterion = ProposingCriterion(run)) {
        return criterion->outcome.proposal;
    }
    CylinderProposal none;
    if (!run.stopped) {
        none.none = NoCylinder{NoCylinderReason::NoInsulationByAnyCriterion};
    }
    return none;
}

// What the pipe's calculation came to once its criteria have run.
void Conclude(PipeRun& run) {
    run.governing = GoverningIndex(run.criteria);
    run.thickness = run.governing ? run.criteria[*run.governing].outcome.thickness : 0.0;
    run.stopped = run.AnyStopped();
    run.proposal = ProposalOfRun(run);
}

}  // namespace

std::string StopMessage(const CalcOutcome& outcome) {
    const auto it =
        std::find_if(outcome.messages.begin(), outcome.messages.end(),
                     [](const CalcMessage& m) { return m.severity == MessageSeverity::Stop; });
    std::string text;
    bool lineBreak = false;
    for (const char c : it != outcome.messages.end() ? it->text : std::string()) {
        if (c == '\n') {
            lineBreak = true;
        } else if (!(lineBreak && c == ' ')) {
            text += lineBreak ? std::string(" ") + c : std::string(1, c);
            lineBreak = false;
        }
    }
    return text;
}

std::optional<std::size_t> GoverningIndex(const std::vector<CriterionRun>& criteria) {
    std::optional<std::size_t> governing;
    double largest = 0.0;
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const CalcOutcome& outcome = criteria[i].outcome;
        if (!criteria[i].Applies()) {
            continue;
        }
        if (outcome.stopped) {
            return std::nullopt;
        }
        if (outcome.thickness > largest) {
            largest = outcome.thickness;
            governing = i;
        }
    }
    return governing;
}

std::string IncompleteNote(const PipeRun& run) {
    if (run.calculation != Calculation::AllCriteria) {
        return {};
    }
    if (run.lacking.Any()) {
        return std::string(IncompleteCalculation) + ": " + NotGivenText(run.lacking);
    }
    const CriterionRun* stopped = run.FirstStopped();
    if (stopped == nullptr) {
        return {};
    }
    return std::string(IncompleteCalculation) + ": " +
           std::string(CalculationCaption(stopped->type)) + ": " + StopMessage(stopped->outcome);
}

bool ShowsStartValues(Calculation calculation) {
    return calculation != Calculation::AllCriteria;
}

std::optional<double> ValueAsRead(Calculation calculation, const PipeInputs& inputs,
                                  const InputSpec& input) {
    if (!CalculationReads(calculation, input)) {
        return std::nullopt;
    }
    return inputs.Given(input.name);
}

const CriterionRun* PipeRun::Governing() const {
    return governing ? &criteria[*governing] : nullptr;
}

std::vector<CalcMessage> PipeRun::Messages() const {
    std::vector<CalcMessage> all;
    if (lacking.Any()) {
        all.push_back({NotGivenText(lacking), MessageSeverity::Stop});
    }
    for (const CriterionRun& c : criteria) {
        all.insert(all.end(), c.outcome.messages.begin(), c.outcome.messages.end());
    }
    return all;
}

bool PipeRun::AnyStopped() const {
    return lacking.Any() || FirstStopped() != nullptr;
}

const CriterionRun* PipeRun::FirstStopped() const {
    const auto it = std::find_if(criteria.begin(), criteria.end(),
                                 [](const CriterionRun& c) { return c.outcome.stopped; });
    return it != criteria.end() ? &*it : nullptr;
}

PipeRun RunPipeCalculation(Calculation calculation, const PipeInputs& inputs, bool keepTrace) {
    PipeRun run;
    run.calculation = calculation;
    run.site = inputs.site;
    run.season = SeasonOf(OptionsOrStart(inputs, calculation));
    run.hours = HoursOfInputs(inputs);
    run.regionFromSite = ReadsSiteRegion(inputs, NumberOf(calculation));
    if (const auto type = TypeOf(calculation)) {
        RunType(run, inputs, *type, keepTrace);
    } else {
        RunAll(run, inputs, keepTrace);
    }
    Conclude(run);
    return run;
}

PipeRun PipeRunOfType(CalcRun ran) {
    PipeRun run;
    // A run of typed inputs is always a run of its type.
    run.calculation = CalculationOfType(ran.outcome.type).value();
    run.site = ran.site;
    run.season = SeasonOf(ran.options);
    run.hours = HoursInSeason(run.season, std::nullopt, ran.site);
    run.regionFromSite = ran.regionFromSite;
    run.criteria.push_back(CriterionOfType(std::move(ran)));
    Conclude(run);
    return run;
}

}  // namespace rezadiv
