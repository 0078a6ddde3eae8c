#include "engine/HeldSurface.h"

#include <cmath>

#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"

namespace rezadiv {

void FinishHeldSurface(CalcContext& ctx, double lambda, double coolantTemp, double surfaceTemp,
                       double airTemp) {
    const double d = ctx.record[PipeDiameter];
    const double a = std::log(d);
    const double b = -2.0 * lambda * (coolantTemp - surfaceTemp) /
                     ((surfaceTemp - airTemp) * ctx.record[SurfaceAlpha]);
    FinishWithDiameter(ctx, SolveOuterDiameter(a, b, d), d);
}

}  // namespace rezadiv
