#include "engine/Freezing.h"

#include <cmath>

#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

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
    f.heatCapacity = f.waterArea * WaterDensity * WaterHeatCapacity +
                     f.steelArea * SteelDensity * SteelHeatCapacity;
    const double heatCapacity = f.heatCapacity;
    // 2(u - v)/(u + v) is the first term of the series of ln(u/v) for the
    // cooling from u = t0 - te to v = tf - te.
    f.coolingTerm = 2.0 * (waterTemp - FreezingTemp) * heatCapacity /
                    ((waterTemp + FreezingTemp) - 2.0 * airTemp);
    f.freezingTerm =
        FrozenShare * f.waterArea * WaterDensity * LatentHeat / (FreezingTemp - airTemp);
    f.resistance = FreezingTimeMargin * noFlowHours / (f.coolingTerm + f.freezingTerm);
    return f;
}

void TraceFreezingBalance(MethodTrace* trace, const FreezingBalance& f, double airTemp, double d,
                          double wallThicknessMm, double waterTemp, double noFlowHours) {
    if (trace == nullptr) {
        return;
    }
    using namespace units;
    constexpr std::string_view Density = "кг/м³";
    constexpr std::string_view SpecificHeat = "Вт·ч/(кг·°C)";
    const TraceValue pipe{"d", d, Metre};
    const TraceValue inner{"d_в", f.innerDiameter, Metre};
    const TraceValue water{"F_в", f.waterArea, SquareMetre};
    const TraceValue steel{"F_ст", f.steelArea, SquareMetre};
    const TraceValue waterDensity{"ρ_в", WaterDensity, Density};
    const TraceValue capacity{"C", f.heatCapacity, HeatCapacity};
    const TraceValue cooling{"X_1", f.coolingTerm, HeatCapacity};
    const TraceValue freezing{"X_2", f.freezingTerm, HeatCapacity};
    const TraceValue frozenAt{"t_f", FreezingTemp, Celsius};
    const TraceValue air{"t_e", airTemp, Celsius};
    TraceFormula(trace, "Внутренний диаметр трубы", inner, "{d} − 2·{δ_ст} / 1000",
                 {pipe, {"δ_ст", wallThicknessMm, Millimetre}});
    TraceFormula(trace, "Площадь сечения воды", water, "π·{d_в}² / 4", {inner});
    TraceFormula(trace, "Площадь сечения стенки трубы", steel, "π·{d}² / 4 − {F_в}", {pipe, water});
    TraceFormula(trace, "Теплоемкость воды и стенки на 1 м трубы", capacity,
                 "{F_в}·{ρ_в}·{c_в} + {F_ст}·{ρ_ст}·{c_ст}",
                 {water,
                  waterDensity,
                  {"c_в", WaterHeatCapacity, SpecificHeat},
                  steel,
                  {"ρ_ст", SteelDensity, Density},
                  {"c_ст", SteelHeatCapacity, SpecificHeat}});
    TraceFormula(trace, "Охлаждение воды до температуры замерзания", cooling,
                 "2·({t_0} − {t_f})·{C} / (({t_0} + {t_f}) − 2·{t_e})",
                 {{"t_0", waterTemp, Celsius}, frozenAt, capacity, air});
    TraceFormula(trace, "Замерзание допустимой доли воды", freezing,
                 "{n}·{F_в}·{ρ_в}·{L} / ({t_f} − {t_e})",
                 {{"n", FrozenShare, {}}, water, waterDensity, {"L", LatentHeat, "Вт·ч/кг"},
                  frozenAt, air});
    TraceFormula(trace, "Требуемое термическое сопротивление", {"R", f.resistance, Resistance},
                 "{m}·{z} / ({X_1} + {X_2})",
                 {{"m", FreezingTimeMargin, {}}, {"z", noFlowHours, Hour}, cooling, freezing});
}

MethodResult CalcFreezing(CalcRecord& r, const OptionChoices&, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double d = r[PipeDiameter];

    if (!(airTemp < FreezingTemp)) {
        return RefuseInputs(r, StopReason::NoFreezing);
    }
    if (!(d > 0.0)) {
        return RefuseInputs(r, StopReason::DiameterNotPositive);
    }
    r[SurfaceAlpha] = SurfaceAlphaOutdoors;
    const FreezingBalance f =
        FreezingBalanceOf(airTemp, d, r[WallThickness], r[WaterTemp], r[NoFlowHours]);
    MethodValues values;
    values.lambda = InsulationLambda;
    values.coolingTerm = f.coolingTerm;
    values.freezingTerm = f.freezingTerm;
    const double surfaceFactor = 1.0 / (Pi * r[SurfaceAlpha]);
    const double a = std::log(d) + TwoPi * InsulationLambda * f.resistance;
    const double b = TwoPi * InsulationLambda * surfaceFactor;
    if (trace != nullptr) {
        using namespace units;
        const TraceValue alpha{"α", r[SurfaceAlpha], Alpha};
        const TraceValue lambda{"λ", InsulationLambda, Lambda};
        TraceFigure(trace, "Коэффициент теплоотдачи от поверхности изоляции", alpha);
        TraceFigure(trace, "Теплопроводность изоляции", lambda);
        TraceFreezingBalance(trace, f, airTemp, d, r[WallThickness], r[WaterTemp], r[NoFlowHours]);
        TraceFormula(trace, "Первый член уравнения", {"a", a, {}}, "ln {d} + 2π·{λ}·{R}",
                     {{"d", d, Metre}, lambda, {"R", f.resistance, Resistance}});
        TraceFormula(trace, "Второй член уравнения", {"b", b, Metre}, "2π·{λ} / (π·{α})",
                     {lambda, alpha});
    }
    const double outer = SolveOuterDiameter(a, b, d, trace);
    const double thickness = (outer - d) * 0.5;
    if (trace != nullptr) {
        TraceThickness(trace, outer, d, thickness);
    }

    // A negative thickness means the bare pipe already holds out that long.
    if (!(thickness >= 0.0 && thickness <= MaxThicknessInDiameters * d) ||
        !IsShowableThickness(thickness)) {
        return StopWith(r, StopReason::Infeasible, values);
    }
    return FinishWithThickness(r, thickness, values);
}

}  // namespace rezadiv
