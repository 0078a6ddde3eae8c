#include "calc/OtherCriteria.h"

#include "calc/CalcTypes.h"
#include "engine/Criterion.h"
#include "engine/ProductSelection.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

// The thickness the pipe's insulation holds, m: its cylinder's; where no
// cylinder was proposed, the calculation's own thickness (0 when it needs
// none).
double HeldThickness(const PipeRun& run) {
    const CylinderProposal& proposal = run.proposal;
    return proposal.cylinder ? proposal.cylinder->thicknessMm / 1000.0 : run.thickness;
}

// True when the criterion's check at the pipe's cylinder fails: a thickness
// at or below the cylinder's may still leave its check short, since the
// check is made at the cylinder's own outer diameter.
bool CheckFailsAtCylinder(const CriterionRun& criterion, const CylinderProposal& proposal) {
    if (!proposal.cylinder) {
        return false;
    }
    const double outer = proposal.pipeDiameterM + 2.0 * proposal.cylinder->thicknessMm / 1000.0;
    const auto check =
        CheckInsulation(criterion.type, criterion.outcome.record, criterion.outcome.values, outer);
    return check && !Holds(*check);
}

bool Fails(const CriterionRun& criterion, const PipeRun& run) {
    const double needed = criterion.outcome.thickness;
    if (needed <= 0.0) {
        return false;
    }
    return needed > HeldThickness(run) || CheckFailsAtCylinder(criterion, run.proposal);
}

// True for a pipe whose other criteria are checked: one calculation of a type
// whose pipe lies in air, that ran to the end.
bool ChecksOthers(const PipeRun& run) {
    const auto type = TypeOf(run.calculation);
    return type && *type != static_cast<int>(Criterion::Channel) && !run.stopped;
}

}  // namespace

PipeInputs SamePipeByAllCriteria(int type, const PipeInputs& inputs) {
    PipeInputs same = inputs;
    for (const InputRow* row : InputsReadBy(type)) {
        same.values[row->id] = ValueOrStart(inputs, row->id);
    }
    const OptionChoices read = OptionsAsReadBy(type, OptionsOrStart(inputs, type));
    for (const OptionRow& row : OptionRows()) {
        if (!IsReadBy(row, type)) {
            continue;
        }
        if (std::optional<bool>* flag = ChoiceFlag(same, row.id)) {
            *flag = read.*(row.choice);
        } else {
            same.region = read.region;
        }
    }
    // The season chooses the norms' air outdoors as it chooses the hours of
    // the pipe's annual loss, which its own run reads: as the type reads it.
    same.heatingSeason = read.heatingSeason;
    // The water that may freeze is the pipe's medium.
    if (type == static_cast<int>(Criterion::Freezing)) {
        same.values[InputId::Coolant] = same.values[InputId::Water];
    }
    return same;
}

OtherCriteria CheckOtherCriteria(const PipeRun& run, const PipeInputs& inputs) {
    OtherCriteria others;
    if (!ChecksOthers(run)) {
        return others;
    }
    const int type = *TypeOf(run.calculation);
    others.criteria =
        RunPipeCalculation(Calculation::AllCriteria, SamePipeByAllCriteria(type, inputs));
    for (const CriterionRun& c : others.criteria.criteria) {
        if (c.type == type || !c.Applies()) {
            continue;
        }
        others.checked.push_back(c.type);
        if (c.outcome.stopped) {
            others.unmet.push_back({c.type, std::nullopt, StopMessage(c.outcome)});
        } else if (Fails(c, run)) {
            others.unmet.push_back({c.type, c.outcome.thickness, {}});
        }
    }
    return others;
}

std::string UnmetNote(const UnmetCriterion& unmet) {
    const std::string criterion(CalculationCaption(unmet.type));
    if (!unmet.thickness) {
        return "не проверено " + criterion + ": " + unmet.stop;
    }
    return "не выполняется " + criterion + ": требуется " +
           DecimalText(*unmet.thickness * 1000.0, 1) + " мм";
}

std::string UnmetNotes(const std::vector<UnmetCriterion>& unmet) {
    std::string text;
    for (const UnmetCriterion& u : unmet) {
        text += (text.empty() ? "" : "; ") + UnmetNote(u);
    }
    return text;
}

}  // namespace rezadiv
