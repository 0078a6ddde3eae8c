/*
 * Prepares the calculation for a given surface temperature: it refuses inputs that cannot work,
 * sets the heat transfer coefficient and the conductivity, then hands over to FinishHeldSurface.
 * Both faces of the layer have known temperatures, so its mean temperature follows directly,
 * without iteration here.
 */
#include "engine/SurfaceTemp.h"

#include "engine/Conductivity.h"
#include "engine/HeldSurface.h"
#include "engine/Messages.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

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
    // Past this check the surface lies strictly between air and coolant; equality is refused on
    // either side.
    if (coolantTemp <= surfaceTemp) {
        RefuseInputs(ctx, messages::NoInsulationNeeded);
        return;
    }
    // Negated so that a diameter that is not a number is refused too.
    if (!(d > 0.0)) {
        RefuseInputs(ctx, messages::DiameterNotPositive);
        return;
    }
    r[SurfaceAlpha] = ctx.options.metalCover ? 6.0 : 11.0;
    // A coolant of 150 °C and a surface of 45 °C give 97.5 °C.
    const double meanTemp = (coolantTemp + surfaceTemp) * 0.5;
    const double lambda = InsulationConductivity(meanTemp);
    if (ctx.trace != nullptr) {
        TraceFigure(ctx.trace, "Коэффициент теплоотдачи от поверхности изоляции",
                    {"α", r[SurfaceAlpha], units::Alpha});
        TraceFormula(ctx.trace, "Средняя температура слоя изоляции",
                     {"t_m", meanTemp, units::Celsius}, "({t_w} + {t_п}) / 2",
                     {{"t_w", coolantTemp, units::Celsius}, {"t_п", surfaceTemp, units::Celsius}});
        TraceConductivity(ctx.trace, meanTemp, lambda);
    }
    ctx.values.lambda = lambda;
    FinishHeldSurface(ctx, lambda, coolantTemp, surfaceTemp, airTemp, "t_п");
}

}  // namespace rezadiv
