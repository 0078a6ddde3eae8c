/*
 * Finds the insulation thickness for a cold pipe by taking the dew point of the air as the
 * temperature to hold on the surface. CalcCondensation checks the inputs, sets the surface
 * coefficient, gets the dew point through two table lookups and hands everything to
 * FinishHeldSurface. A refused input or a dew point below the table ends the calculation before
 * that last call.
 */
#include "engine/Condensation.h"

#include "engine/HeldSurface.h"
#include "engine/Messages.h"
#include "engine/MethodOutcome.h"
#include "engine/TableInterpolation.h"
#include "engine/TraceSteps.h"
#include "engine/VapourPressureTables.h"

namespace rezadiv {

namespace {

constexpr double InsulationLambda = 0.04;

}  // namespace

bool DewPointOf(double airTemp, double humidity, double& dewPoint, std::string& message,
                MethodTrace* trace) {
    const double saturation = InterpolateTable(SatPressureTable, 1.0, airTemp, message);
    // Humidity is in percent: at 60 % the vapour pressure is 0.6 of the saturation pressure.
    const double pressure = saturation * humidity * 0.01;
    if (trace != nullptr) {
        const TraceValue e{"E", saturation, units::Pressure};
        TraceFigure(trace, "Давление насыщенного водяного пара при температуре воздуха", e,
                    {{"t_e", airTemp, units::Celsius}});
        TraceFormula(trace, "Парциальное давление водяного пара в воздухе",
                     {"e", pressure, units::Pressure}, "{E}·{φ} / 100",
                     {e, {"φ", humidity, units::Percent}});
    }
    // Below the first pressure of the table the dew point lies under -40 °C;
    // the lookup's own message would speak of a coolant, so say what it means.
    if (!(pressure >= DewPointTable.At(0, 1))) {
        // This path leaves dewPoint unwritten, so a caller may use it only after a true result.
        message = messages::DewPointBelowTable;
        return false;
    }
    // The second lookup goes the other way round: pressure in, temperature out.
    dewPoint = InterpolateTable(DewPointTable, 1.0, pressure, message);
    if (trace != nullptr) {
        TraceFigure(trace, "Температура точки росы по давлению водяного пара",
                    {"t_р", dewPoint, units::Celsius}, {{"e", pressure, units::Pressure}});
    }
    return true;
}

void CalcCondensation(CalcContext& ctx) {
    CalcRecord& r = ctx.record;
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double humidity = r[Humidity];
    const double d = r[PipeDiameter];

    // Equal temperatures pass this test; only a coolant warmer than the air is refused here.
    if (airTemp < coolantTemp) {
        RefuseInputs(ctx, messages::NoCondensation);
        return;
    }
    // The range checks here and below are negated so that a NaN is refused as well.
    if (!(airTemp >= -40.0 && airTemp <= 50.0)) {
        RefuseInputs(ctx, messages::AirTempRange);
        return;
    }
    if (!(humidity >= 10.0 && humidity <= 95.0)) {
        RefuseInputs(ctx, messages::HumidityRange);
        return;
    }
    if (!(d > 0.0)) {
        RefuseInputs(ctx, messages::DiameterNotPositive);
        return;
    }
    // The coefficient goes into the record and is not among the arguments of FinishHeldSurface
    // below.
    r[SurfaceAlpha] = ctx.options.metalCover ? 5.0 : 7.0;
    if (ctx.trace != nullptr) {
        TraceFigure(ctx.trace, "Коэффициент теплоотдачи от поверхности изоляции",
                    {"α", r[SurfaceAlpha], units::Alpha});
    }

    double dewPoint = 0.0;
    std::string message;
    if (!DewPointOf(airTemp, humidity, dewPoint, message, ctx.trace)) {
        StopWithMessage(ctx, message);
        return;
    }
    if (ctx.trace != nullptr) {
        TraceFigure(ctx.trace, "Теплопроводность изоляции", {"λ", InsulationLambda, units::Lambda});
    }
    ctx.values.lambda = InsulationLambda;
    ctx.values.dewPoint = dewPoint;
    FinishHeldSurface(ctx, InsulationLambda, coolantTemp, dewPoint, airTemp, "t_р");
}

}  // namespace rezadiv
