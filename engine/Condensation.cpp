/*
 * Finds the insulation that keeps the surface of a cold pipe at the dew point of the air around
 * it. CalcCondensation refuses unsuitable inputs before it changes the record, then sets the
 * surface coefficient. DewPointOf goes from air temperature to saturation pressure, scales that by
 * humidity and looks the dew point up from the result. FinishHeldSurface receives the dew point as
 * the surface temperature to hold.
 */
#include "engine/Condensation.h"

#include "engine/HeatTransfer.h"
#include "engine/HeldSurface.h"
#include "engine/MethodOutcome.h"
#include "engine/TableInterpolation.h"
#include "engine/TraceSteps.h"
#include "engine/VapourPressureTables.h"

namespace rezadiv {

// Returns false with the reason in miss, leaving dewPoint untouched, when the vapour pressure is
// below the table's first entry.
bool DewPointOf(double airTemp, double humidity, double& dewPoint, MethodStop& miss,
                MethodTrace* trace) {
    const double saturation = InterpolateTable(SatPressureTable, 1.0, airTemp, miss);
    // Humidity is in percent: a saturation pressure of 2000 at 60 % gives 1200.
    const double pressure = saturation * humidity * 0.01;
    if (trace != nullptr) {
        const TraceValue e{Term::SaturationPressure, saturation};
        if (saturation != 0.0) {
            TraceLookup(trace, StepId::SaturationPressure, e, {{Term::AirTemp, airTemp}},
                        SatPressureTable, 1.0, airTemp);
        } else {
            Trace(trace, StepId::SaturationPressure, e, {{Term::AirTemp, airTemp}});
        }
        Trace(trace, StepId::VapourPressure, {Term::VapourPressure, pressure},
              {e, {Term::Humidity, humidity}});
    }
    // Below the first pressure of the table the dew point lies under -40 °C;
    // the lookup's own reason would speak of a coolant, so say what it means.
    if (!(pressure >= DewPointTable.At(0, 1))) {
        // Replaces whatever reason the saturation lookup may have left.
        miss = {StopStage::Stopped, StopReason::DewPointBelowTable, {}};
        return false;
    }
    dewPoint = InterpolateTable(DewPointTable, 1.0, pressure, miss);
    TraceLookup(trace, StepId::DewPoint, {Term::DewPoint, dewPoint},
                {{Term::VapourPressure, pressure}}, DewPointTable, 1.0, pressure);
    return true;
}

MethodResult CalcCondensation(CalcRecord& r, const OptionChoices& options, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double humidity = r[Humidity];
    const double d = r[PipeDiameter];

    // Equal temperatures pass; only a coolant warmer than the air is refused here.
    if (airTemp < coolantTemp) {
        return RefuseInputs(r, StopReason::NoCondensation);
    }
    // Both limits are allowed values, and the negated form also refuses a NaN.
    if (!(airTemp >= -40.0 && airTemp <= 50.0)) {
        return RefuseInputs(r, StopReason::AirTempRange);
    }
    if (!(humidity >= 10.0 && humidity <= 95.0)) {
        return RefuseInputs(r, StopReason::HumidityRange);
    }
    if (!(d > 0.0)) {
        return RefuseInputs(r, StopReason::DiameterNotPositive);
    }
    r[SurfaceAlpha] = options.metalCover ? CondensationMetalSurfaceAlpha : CondensationSurfaceAlpha;
    Trace(trace, StepId::SurfaceAlpha, {Term::SurfaceAlpha, r[SurfaceAlpha]});

    double dewPoint = 0.0;
    MethodStop miss;
    if (!DewPointOf(airTemp, humidity, dewPoint, miss, trace)) {
        return StopWith(r, miss, {});
    }
    Trace(trace, StepId::FlatConductivity, {Term::Lambda, FlatConductivity});
    MethodValues values;
    values.lambda = FlatConductivity;
    values.dewPoint = dewPoint;
    return FinishHeldSurface(r, values, coolantTemp, dewPoint, airTemp, Term::DewPoint, trace);
}

}  // namespace rezadiv
