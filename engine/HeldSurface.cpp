/*
 * Solves for the insulation diameter at which the outer surface stays at a chosen temperature, by
 * bringing the heat balance to the form ln D = a − b / D. The surface coefficient must already be
 * in the record, and the surface temperature must differ from the air's, since b divides by that
 * difference.
 */
#include "engine/HeldSurface.h"

#include <cmath>

#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

MethodResult FinishHeldSurface(CalcRecord& record, const MethodValues& values, double coolantTemp,
                               double surfaceTemp, double airTemp, Term surface,
                               MethodTrace* trace) {
    const double lambda = values.lambda;
    const double d = record[PipeDiameter];
    const double alpha = record[SurfaceAlpha];
    const double a = std::log(d);
    // Negative for hot and cold pipes alike, as both differences change sign together: coolant 5,
    // surface 15, air 20 °C, λ 0.04 and α 7 give 0.8 / −35 ≈ −0.023 m.
    const double b =
        -2.0 * lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    if (trace != nullptr) {
        Trace(trace, StepId::HeldSurfaceFirstTerm, {Term::FirstTerm, a}, {{Term::PipeDiameter, d}});
        // The formula names the surface as the method does: the dew point or
        // the temperature asked for.
        const StepId second =
            surface == Term::DewPoint ? StepId::DewPointSecondTerm : StepId::SurfaceTempSecondTerm;
        Trace(trace, second, {Term::SecondTerm, b},
              {{Term::Lambda, lambda},
               {Term::CoolantTemp, coolantTemp},
               {surface, surfaceTemp},
               {Term::AirTemp, airTemp},
               {Term::SurfaceAlpha, alpha}});
    }
    return FinishWithDiameter(record, SolveOuterDiameter(a, b, d, trace), d, values, trace);
}

}  // namespace rezadiv
