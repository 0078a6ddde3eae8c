/*
 * Finds the insulation thickness from a normed heat flux. The norm is looked up by diameter and
 * coolant temperature and scaled for the region, and the layer's mean temperature gives its
 * conductivity. These reduce the heat balance to ln D = a − b / D, which the diameter solver works
 * out and FinishWithDiameter turns into a thickness. The record's norm slot is rewritten on the
 * way, so the order of the steps matters.
 */
#include "engine/NormFlux.h"

#include <cmath>

#include "engine/Conductivity.h"
#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/HeatTransfer.h"
#include "engine/MethodOutcome.h"
#include "engine/NormFluxTables.h"
#include "engine/TableInterpolation.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

// The cover counts only indoors; outdoors metalCover has no effect.
double SurfaceAlphaFor(const OptionChoices& options) {
    if (!options.indoors) {
        return OutdoorSurfaceAlpha;
    }
    return options.metalCover ? IndoorMetalSurfaceAlpha : IndoorSurfaceAlpha;
}

double RegionCoefficient(bool indoors, int region) {
    // The region list offers exactly these six entries; anything else is a
    // front-end fault and falls back to the first one rather than reading
    // outside the table.
    const int index = (region >= 0 && region < RegionCount) ? region : 0;
    // Row 1 is indoors, row 0 outdoors: region 3 gives 0.96 indoors but 0.98 outdoors.
    return RegionCoefficients[indoors ? 1 : 0][index];
}

}  // namespace

MethodResult CalcNormFlux(CalcRecord& r, const OptionChoices& options, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double d = r[PipeDiameter];

    // Equal temperatures are refused too, so the difference in the first term below is positive.
    if (airTemp >= coolantTemp) {
        return RefuseInputs(r, StopReason::NoHeatLoss);
    }
    r[SurfaceAlpha] = SurfaceAlphaFor(options);
    const TraceValue alpha{Term::SurfaceAlpha, r[SurfaceAlpha]};
    Trace(trace, StepId::SurfaceAlpha, alpha);

    MethodStop miss;
    const NormTable& table = NormFluxTable(options.indoors, options.over5000Hours);
    const double tableNorm = InterpolateByDiameter(table, d, coolantTemp, miss);
    r[HeatLossNorm] = tableNorm;
    // A zero norm is taken as a failed lookup, with miss as the stop; going on would divide by
    // zero in the first term.
    if (r[HeatLossNorm] == 0.0) {
        return StopWith(r, miss, {});
    }
    const double k = RegionCoefficient(options.indoors, options.region);
    // The slot now holds the regional norm, e.g. 50 W/m times 0.98 gives 49; tableNorm keeps the
    // unscaled figure for the trace.
    r[HeatLossNorm] = k * r[HeatLossNorm];
    // A coolant at 150 °C gives a mean of 95 °C indoors and 75 °C outdoors; the air temperature
    // given does not enter.
    const double meanTemp = options.indoors ? (coolantTemp + 40.0) * 0.5 : coolantTemp * 0.5;
    if (AboveConductivityLaw(meanTemp)) {
        return StopAboveConductivityLaw(r, meanTemp);
    }
    const double lambda = InsulationConductivity(meanTemp);
    // Filled only from here on, so the stops above return default values.
    MethodValues values;
    values.lambda = lambda;
    values.lossFactor = options.lossFactor;
    const double q = r[HeatLossNorm];
    // ln B = 2πλ·(K·(t_w − t_e)/q − R_e): the norm is met by the pipe with
    // the additional losses of its supports.
    const double a = std::log(d) + TwoPi * lambda * options.lossFactor * (coolantTemp - airTemp) / q;
    // The surface film's resistance 1/(π·α·D) times 2πλ leaves 2λ/α over D, hence b.
    const double b = 2.0 * lambda / r[SurfaceAlpha];
    if (trace != nullptr) {
        const TraceValue tw{Term::CoolantTemp, coolantTemp};
        const TraceValue qt{Term::TableNorm, tableNorm};
        const TraceValue region{Term::RegionFactor, k};
        const TraceValue norm{Term::Norm, q};
        const TraceValue tl{Term::Lambda, lambda};
        TraceLookup(trace, StepId::TableNorm, qt, {{Term::NominalBore, NominalBoreOf(d)}, tw},
                    table, NominalBoreOf(d), coolantTemp);
        Trace(trace, StepId::RegionFactor, region);
        Trace(trace, StepId::Norm, norm, {region, qt});
        Trace(trace, options.indoors ? StepId::MeanTempIndoors : StepId::MeanTempOutdoors,
              {Term::MeanTemp, meanTemp}, {tw});
        TraceConductivity(trace, meanTemp, lambda);
        // K of the supports is written out only where it is not 1, so that a
        // pipe without supports reads as it always did.
        if (options.lossFactor != 1.0) {
            const TraceValue losses{Term::LossFactor, options.lossFactor};
            Trace(trace, StepId::LossFactor, losses);
            Trace(trace, StepId::NormFluxFirstTermWithLosses, {Term::FirstTerm, a},
                  {{Term::PipeDiameter, d}, tl, losses, tw, {Term::AirTemp, airTemp}, norm});
        } else {
            Trace(trace, StepId::NormFluxFirstTerm, {Term::FirstTerm, a},
                  {{Term::PipeDiameter, d}, tl, tw, {Term::AirTemp, airTemp}, norm});
        }
        Trace(trace, StepId::NormFluxSecondTerm, {Term::SecondTerm, b}, {tl, alpha});
    }
    // The solver runs before FinishWithDiameter is entered, so whatever it traces comes ahead of
    // the thickness step.
    return FinishWithDiameter(r, SolveOuterDiameter(a, b, d, trace), d, values, trace);
}

}  // namespace rezadiv
