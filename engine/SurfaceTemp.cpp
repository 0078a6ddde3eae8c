#include "engine/SurfaceTemp.h"

#include "engine/Conductivity.h"
#include "engine/HeldSurface.h"
#include "engine/Messages.h"
#include "engine/MethodOutcome.h"

namespace rezadiv {

void CalcSurfaceTemp(CalcContext& ctx) {
    CalcRecord& r = ctx.record;
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double surfaceTemp = r[GivenSurfaceTemp];
    const double d = r[PipeDiameter];

    if (airTemp >= surfaceTemp) {
        RefuseInputs(ctx, messages::SurfaceBelowAir);
        return;
    }
    if (coolantTemp <= surfaceTemp) {
        RefuseInputs(ctx, messages::NoInsulationNeeded);
        return;
    }
    if (!(d > 0.0)) {
        RefuseInputs(ctx, messages::DiameterNotPositive);
        return;
    }
    r[SurfaceAlpha] = ctx.options.metalCover ? 6.0 : 11.0;

    const double lambda = InsulationConductivity((coolantTemp + surfaceTemp) * 0.5);
    ctx.values.lambda = lambda;
    FinishHeldSurface(ctx, lambda, coolantTemp, surfaceTemp, airTemp);
}

}  // namespace rezadiv
