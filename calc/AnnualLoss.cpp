#include "calc/AnnualLoss.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/AnnualHeatLoss.h"
#include "text/ApplicabilityText.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

constexpr int NormsType = static_cast<int>(Criterion::Norms);

AnnualHeatFlux NoFlux(std::string_view reason) {
    return {std::nullopt, std::string(reason)};
}

// The norms' own run by all criteria, which holds their air and conductivity.
const CriterionRun* NormsRun(const PipeRun& run) {
    const auto it = std::find_if(run.criteria.begin(), run.criteria.end(),
                                 [](const CriterionRun& c) { return c.type == NormsType; });
    return it != run.criteria.end() ? &*it : nullptr;
}

// The flux through the proposal's cylinder at the norms' conditions, found
// again with the norms' record and values of `criteria`, a run by all
// criteria: the cylinder may come from another criterion.
AnnualHeatFlux NormsFluxAt(const PipeRun& criteria, const CylinderProposal& proposal) {
    // A pipe lacking what decides its criteria ran none of them.
    if (criteria.lacking.Any()) {
        return NoFlux(annualloss::Stopped);
    }
    const CriterionRun* norms = NormsRun(criteria);
    if (norms == nullptr) {
        return NoFlux(annualloss::NotByNorms);
    }
    if (!norms->Applies()) {
        return NoFlux(ApplicabilityReason(norms->applicability));
    }
    if (norms->outcome.stopped) {
        return NoFlux(annualloss::Stopped);
    }
    if (!proposal.cylinder) {
        return NoFlux(annualloss::NoCylinder);
    }
    const double outer = proposal.pipeDiameterM + 2.0 * proposal.cylinder->thicknessMm / 1000.0;
    const auto check =
        CheckInsulation(NormsType, norms->outcome.record, norms->outcome.values, outer);
    return {std::get<HeatLossCheck>(*check).heatFlux, {}, norms->outcome.values.lossFactor};
}

// By all criteria a pipe whose norms apply has no flux once any criterion stopped.
AnnualHeatFlux AllCriteriaFlux(const PipeRun& run) {
    const CriterionRun* norms = NormsRun(run);
    if (run.stopped && norms != nullptr && norms->Applies()) {
        return NoFlux(annualloss::Stopped);
    }
    return NormsFluxAt(run, run.proposal);
}

// A single type: the check of the cylinder it proposed; for a type whose
// criterion is not the norms, the flux through its cylinder at the norms'
// conditions of the same pipe by all criteria, when they are given.
AnnualHeatFlux SingleTypeFlux(const PipeRun& run, const PipeRun* criteria) {
    const bool ownFlux =
        run.calculation == Calculation::NormFlux || run.calculation == Calculation::Channel;
    if (!ownFlux && criteria == nullptr) {
        return NoFlux(annualloss::NotByNorms);
    }
    if (run.stopped) {
        return NoFlux(annualloss::Stopped);
    }
    if (!ownFlux) {
        return NormsFluxAt(*criteria, run.proposal);
    }
    const CylinderProposal& proposal = run.proposal;
    if (!proposal.cylinder || !proposal.check) {
        return NoFlux(annualloss::NoCylinder);
    }
    if (const auto* channel = std::get_if<ChannelCheck>(&*proposal.check)) {
        return {channel->supplyHeatFlux + channel->returnHeatFlux, {}, channel->lossFactor};
    }
    const auto& check = std::get<HeatLossCheck>(*proposal.check);
    return {check.heatFlux, {}, check.lossFactor};
}

}  // namespace

bool IsLossFactor(double factor) {
    return factor >= LeastLossFactor && factor <= GreatestLossFactor;
}

std::string LossFactorText(double factor) {
    return factor == std::trunc(factor) ? DecimalText(factor, 1)
                                        : WithDecimalComma(BoxTextOf(factor));
}

LossFactorReading ReadLossFactor(std::string_view text) {
    const std::optional<double> factor = ReadWholeNumber(text);
    if (!factor || !IsLossFactor(*factor)) {
        return {std::nullopt, std::string(LossFactorCaption) + ": " + std::string(LossFactorRule)};
    }
    return {factor, {}};
}

bool AreHeatingHours(double hours) {
    return hours > 0.0 && hours <= HoursInYear;
}

std::optional<double> AnnualLoss::Gcal() const {
    return mwh ? std::optional<double>(GcalOfMWh(*mwh)) : std::nullopt;
}

AnnualHeatFlux AnnualHeatFluxOf(const PipeRun& run, const PipeRun* criteria) {
    return run.calculation == Calculation::AllCriteria ? AllCriteriaFlux(run)
                                                       : SingleTypeFlux(run, criteria);
}

WorkingHours WorkingHoursOf(const PipeRun& run, std::optional<double> heatingHours) {
    if (heatingHours && run.hours.source != HoursSource::YearRound) {
        return {*heatingHours, HoursSource::Given};
    }
    return run.hours;
}

AnnualLoss AnnualLossOf(const PipeRun& run, const AnnualLossInputs& inputs) {
    AnnualLoss loss;
    loss.lengthM = inputs.lengthM;
    const AnnualHeatFlux flux = AnnualHeatFluxOf(run, inputs.criteria);
    loss.lossFactor = flux.lossFactor;
    const WorkingHours hours = WorkingHoursOf(run, inputs.heatingHours);
    loss.heatFlux = flux.heatFlux;
    loss.hours = hours.hours;
    loss.hoursSource = hours.source;
    if (!flux.heatFlux) {
        loss.reason = flux.reason;
    } else if (!hours.hours) {
        loss.reason = annualloss::HoursMissing;
    } else {
        loss.mwh =
            AnnualHeatLossMWh(*flux.heatFlux, inputs.lengthM, *hours.hours, flux.lossFactor);
    }
    return loss;
}

}  // namespace rezadiv
