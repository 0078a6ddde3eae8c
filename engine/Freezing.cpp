#include "engine/Freezing.h"

#include <cmath>

#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/Messages.h"
#include "engine/MethodOutcome.h"

namespace rezadiv {

namespace {

constexpr double SurfaceAlphaOutdoors = 29.0;      // W/(m²·°C)
constexpr double InsulationLambda = 0.04;          // W/(m·°C)
constexpr double SteelDensity = 7850.0;            // kg/m³
constexpr double SteelHeatCapacity = 0.135;        // W·h/(kg·°C)
constexpr double WaterDensity = 1000.0;            // kg/m³
constexpr double WaterHeatCapacity = 4.187 / 3.6;  // W·h/(kg·°C)
constexpr double LatentHeat = 334.0 / 3.6;         // W·h/kg
constexpr double FreezingTemp = 0.0;               // °C
constexpr double FrozenShare = 0.25;               // the share of the water allowed to freeze
constexpr double MaxThicknessInDiameters = 10.0;

}  // namespace

FreezingBalance FreezingBalanceOf(double airTemp, double d, double wallThicknessMm,
                                  double waterTemp, double noFlowHours) {
    FreezingBalance f{};
    f.innerDiameter = d - 2.0 * wallThicknessMm * 0.001;
    f.waterArea = Pi * f.innerDiameter * f.innerDiameter * 0.25;
    f.steelArea = Pi * d * d * 0.25 - f.waterArea;
    const double heatCapacity = f.waterArea * WaterDensity * WaterHeatCapacity +
                                f.steelArea * SteelDensity * SteelHeatCapacity;
    // 2(u - v)/(u + v) is the first term of the series of ln(u/v) for the
    // cooling from u = t0 - te to v = tf - te.
    f.coolingTerm = 2.0 * (waterTemp - FreezingTemp) * heatCapacity /
                    ((waterTemp + FreezingTemp) - 2.0 * airTemp);
    f.freezingTerm =
        FrozenShare * f.waterArea * WaterDensity * LatentHeat / (FreezingTemp - airTemp);
    f.resistance = FreezingTimeMargin * noFlowHours / (f.coolingTerm + f.freezingTerm);
    return f;
}

void CalcFreezing(CalcContext& ctx) {
    CalcRecord& r = ctx.record;
    const double airTemp = r[AirTemp];
    const double d = r[PipeDiameter];

    if (!(airTemp < FreezingTemp)) {
        RefuseInputs(ctx, messages::NoFreezing);
        return;
    }
    if (!(d > 0.0)) {
        RefuseInputs(ctx, messages::DiameterNotPositive);
        return;
    }
    r[SurfaceAlpha] = SurfaceAlphaOutdoors;

    const FreezingBalance f =
        FreezingBalanceOf(airTemp, d, r[WallThickness], r[WaterTemp], r[NoFlowHours]);
    ctx.values.lambda = InsulationLambda;
    ctx.values.coolingTerm = f.coolingTerm;
    ctx.values.freezingTerm = f.freezingTerm;
    const double surfaceFactor = 1.0 / (Pi * r[SurfaceAlpha]);
    const double a = std::log(d) + TwoPi * InsulationLambda * f.resistance;
    const double b = TwoPi * InsulationLambda * surfaceFactor;
    const double thickness = (SolveOuterDiameter(a, b, d) - d) * 0.5;

    // A negative thickness means the bare pipe already holds out that long.
    if (!(thickness >= 0.0 && thickness <= MaxThicknessInDiameters * d) ||
        !IsShowableThickness(thickness)) {
        StopWithMessage(ctx, messages::Infeasible);
        return;
    }
    r[Thickness] = thickness;
    ctx.frontend.ShowResult(thickness);
}

}  // namespace rezadiv
