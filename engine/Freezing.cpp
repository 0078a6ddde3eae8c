/*
 * Finds the insulation thickness that keeps standing water in a pipe from freezing for a given
 * time. FreezingBalanceOf turns the geometry, temperatures and hours into a required thermal
 * resistance per metre; CalcFreezing recasts that resistance as ln D = a − b / D, has the diameter
 * solver find D, and keeps the thickness in the record. Tracing reports the same computed values
 * and does not alter the result.
 */
#include "engine/Freezing.h"

#include <cmath>

#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/HeatTransfer.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

constexpr double SteelDensity = 7850.0;            // kg/m³
constexpr double SteelHeatCapacity = 0.135;        // W·h/(kg·°C)
constexpr double WaterDensity = 1000.0;            // kg/m³
// Division by 3.6 turns kJ into W·h, which makes this about 1.163; with heat in W·h, the
// resistance comes out directly from a time in hours.
constexpr double WaterHeatCapacity = 4.187 / 3.6;  // W·h/(kg·°C)
constexpr double LatentHeat = 334.0 / 3.6;         // W·h/kg
constexpr double FreezingTemp = 0.0;               // °C
constexpr double FrozenShare = 0.25;               // the share of the water allowed to freeze
constexpr double MaxThicknessInDiameters = 10.0;

}  // namespace

// Needs air below 0 °C, which CalcFreezing checks beforehand: the freezing term divides by the
// difference between the freezing point and the air. The diameter is in metres but the wall is in
// millimetres: 0.108 m with a 4 mm wall leaves an inner diameter of 0.100 m.
FreezingBalance FreezingBalanceOf(double airTemp, double d, double wallThicknessMm,
                                  double waterTemp, double noFlowHours) {
    FreezingBalance f{};
    f.innerDiameter = d - 2.0 * wallThicknessMm * 0.001;
    f.waterArea = Pi * f.innerDiameter * f.innerDiameter * 0.25;
    f.steelArea = Pi * d * d * 0.25 - f.waterArea;
    f.heatCapacity = f.waterArea * WaterDensity * WaterHeatCapacity +
                     f.steelArea * SteelDensity * SteelHeatCapacity;
    const double heatCapacity = f.heatCapacity;
    // 2(u - v)/(u + v) is the first term of the series of ln(u/v) for the
    // cooling from u = t0 - te to v = tf - te.
    f.coolingTerm = 2.0 * (waterTemp - FreezingTemp) * heatCapacity /
                    ((waterTemp + FreezingTemp) - 2.0 * airTemp);
    f.freezingTerm =
        FrozenShare * f.waterArea * WaterDensity * LatentHeat / (FreezingTemp - airTemp);
    // Both terms are heat per metre over a temperature difference, so hours divided by their sum
    // give m·°C/W. For the 0.108 × 4 mm pipe with water at 10 °C, air at −20 °C and 10 hours, C is
    // about 10.52, the terms about 4.21 and 9.11, and R = 1.15 · 10 / 13.32 ≈ 0.86.
    f.resistance = FreezingTimeMargin * noFlowHours / (f.coolingTerm + f.freezingTerm);
    return f;
}

void TraceFreezingBalance(MethodTrace* trace, const FreezingBalance& f, double airTemp, double d,
                          double wallThicknessMm, double waterTemp, double noFlowHours) {
    if (trace == nullptr) {
        return;
    }
    // Values used in several steps are built once, so each step shows the same figure for them.
    // The steps follow the order of derivation, each result appearing before the step that takes
    // it as input.
    const TraceValue pipe{Term::PipeDiameter, d};
    const TraceValue inner{Term::InnerDiameter, f.innerDiameter};
    const TraceValue water{Term::WaterArea, f.waterArea};
    const TraceValue steel{Term::SteelArea, f.steelArea};
    const TraceValue waterDensity{Term::WaterDensity, WaterDensity};
    const TraceValue capacity{Term::HeatCapacity, f.heatCapacity};
    const TraceValue cooling{Term::CoolingTerm, f.coolingTerm};
    const TraceValue freezing{Term::FreezingTerm, f.freezingTerm};
    const TraceValue frozenAt{Term::FreezingTemp, FreezingTemp};
    const TraceValue air{Term::AirTemp, airTemp};
    Trace(trace, StepId::InnerDiameter, inner, {pipe, {Term::WallThickness, wallThicknessMm}});
    Trace(trace, StepId::WaterArea, water, {inner});
    Trace(trace, StepId::SteelArea, steel, {pipe, water});
    Trace(trace, StepId::HeatCapacity, capacity,
          {water,
           waterDensity,
           {Term::WaterHeatCapacity, WaterHeatCapacity},
           steel,
           {Term::SteelDensity, SteelDensity},
           {Term::SteelHeatCapacity, SteelHeatCapacity}});
    Trace(trace, StepId::Cooling, cooling, {{Term::WaterTemp, waterTemp}, frozenAt, capacity, air});
    Trace(trace, StepId::Freezing, freezing,
          {{Term::FrozenShare, FrozenShare},
           water,
           waterDensity,
           {Term::LatentHeat, LatentHeat},
           frozenAt,
           air});
    Trace(trace, StepId::FreezingResistance, {Term::Resistance, f.resistance},
          {{Term::TimeMargin, FreezingTimeMargin},
           {Term::NoFlowHours, noFlowHours},
           cooling,
           freezing});
}

MethodResult CalcFreezing(CalcRecord& r, const OptionChoices&, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double d = r[PipeDiameter];

    if (!(airTemp < FreezingTemp)) {
        return RefuseInputs(r, StopReason::NoFreezing);
    }
    // Needed before the logarithm of d below, which has no finite value at zero.
    if (!(d > 0.0)) {
        return RefuseInputs(r, StopReason::DiameterNotPositive);
    }
    // Stored in the record, replacing whatever coefficient it held, and read back below for the
    // surface term and the trace. The refusals above return before this write.
    r[SurfaceAlpha] = OutdoorSurfaceAlpha;
    const FreezingBalance f =
        FreezingBalanceOf(airTemp, d, r[WallThickness], r[WaterTemp], r[NoFlowHours]);
    MethodValues values;
    values.lambda = FlatConductivity;
    values.coolingTerm = f.coolingTerm;
    values.freezingTerm = f.freezingTerm;
    const double surfaceFactor = 1.0 / (Pi * r[SurfaceAlpha]);
    // The layer and its surface together must give R: ln(D/d) / (2πλ) + 1 / (παD) = R. Multiplied
    // by 2πλ, this gives a = ln d + 2πλR and b = 2λ/α, here 2 · 0.04 / 29 ≈ 0.0028 m.
    const double a = std::log(d) + TwoPi * FlatConductivity * f.resistance;
    const double b = TwoPi * FlatConductivity * surfaceFactor;
    if (trace != nullptr) {
        const TraceValue alpha{Term::SurfaceAlpha, r[SurfaceAlpha]};
        const TraceValue lambda{Term::Lambda, FlatConductivity};
        Trace(trace, StepId::SurfaceAlpha, alpha);
        Trace(trace, StepId::FlatConductivity, lambda);
        TraceFreezingBalance(trace, f, airTemp, d, r[WallThickness], r[WaterTemp], r[NoFlowHours]);
        Trace(trace, StepId::FreezingFirstTerm, {Term::FirstTerm, a},
              {{Term::PipeDiameter, d}, lambda, {Term::Resistance, f.resistance}});
        Trace(trace, StepId::FreezingSecondTerm, {Term::SecondTerm, b}, {lambda, alpha});
    }
    const double outer = SolveOuterDiameter(a, b, d, trace);
    const double thickness = (outer - d) * 0.5;
    if (trace != nullptr) {
        TraceThickness(trace, outer, d, thickness);
    }

    // A thickness of zero or less means the bare pipe already holds out that
    // long: no insulation is needed by this criterion, as the front ends say
    // of any such thickness.
    if (!(thickness <= MaxThicknessInDiameters * d) || !IsShowableThickness(thickness)) {
        // A NaN diameter from the solver also ends here, because the limit is a negated
        // comparison. For a pipe of 0.108 m the limit is 1.08 m. The values go along, so the terms
        // already found are passed on with the stop.
        return StopWith(r, StopReason::Infeasible, values);
    }
    return FinishWithThickness(r, thickness, values);
}

}  // namespace rezadiv
