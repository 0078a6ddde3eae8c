/*
 * Prepares the thickness calculation for a surface held at a given temperature. Unusable inputs
 * are refused first, then the layer's conductivity is taken at its mean temperature and
 * FinishHeldSurface produces the result. The record supplies the inputs and also receives the
 * surface coefficient.
 */
#include "engine/SurfaceTemp.h"

#include "engine/Conductivity.h"
#include "engine/HeatTransfer.h"
#include "engine/HeldSurface.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

MethodResult CalcSurfaceTemp(CalcRecord& r, const OptionChoices& options, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double surfaceTemp = r[GivenSurfaceTemp];
    const double d = r[PipeDiameter];

    // The order of the refusals decides which reason is given when several apply. The first two
    // leave the surface strictly between air and coolant.
    if (airTemp >= surfaceTemp) {
        return RefuseInputs(r, StopReason::SurfaceBelowAir);
    }
    if (coolantTemp <= surfaceTemp) {
        return RefuseInputs(r, StopReason::NoInsulationNeeded);
    }
    // Negated so that a diameter that is not a number is refused too.
    if (!(d > 0.0)) {
        return RefuseInputs(r, StopReason::DiameterNotPositive);
    }
    r[SurfaceAlpha] = options.metalCover ? IndoorMetalSurfaceAlpha : IndoorSurfaceAlpha;
    // A coolant at 150 and a surface at 45 give 97.5 °C.
    const double meanTemp = (coolantTemp + surfaceTemp) * 0.5;
    if (AboveConductivityLaw(meanTemp)) {
        return StopAboveConductivityLaw(r, meanTemp);
    }
    const double lambda = InsulationConductivity(meanTemp);
    if (trace != nullptr) {
        Trace(trace, StepId::SurfaceAlpha, {Term::SurfaceAlpha, r[SurfaceAlpha]});
        Trace(trace, StepId::MeanTempHeldSurface, {Term::MeanTemp, meanTemp},
              {{Term::CoolantTemp, coolantTemp}, {Term::SurfaceTemp, surfaceTemp}});
        TraceConductivity(trace, meanTemp, lambda);
    }
    MethodValues values;
    values.lambda = lambda;
    return FinishHeldSurface(r, values, coolantTemp, surfaceTemp, airTemp, Term::SurfaceTemp,
                             trace);
}

}  // namespace rezadiv
