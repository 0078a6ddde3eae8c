#include "engine/NormFlux.h"

#include <cmath>

#include "engine/Conductivity.h"
#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"
#include "engine/NormFluxTables.h"
#include "engine/TableInterpolation.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

double SurfaceAlphaFor(const OptionChoices& options) {
    if (!options.indoors) {
        return 29.0;
    }
    return options.metalCover ? 6.0 : 11.0;
}

double RegionCoefficient(bool indoors, int region) {
    // The region list offers exactly these six entries; anything else is a
    // front-end fault and falls back to the first one rather than reading
    // outside the table.
    const int index = (region >= 0 && region < RegionCount) ? region : 0;
    return RegionCoefficients[indoors ? 1 : 0][index];
}

}  // namespace

MethodResult CalcNormFlux(CalcRecord& r, const OptionChoices& options, MethodTrace* trace) {
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double d = r[PipeDiameter];

    if (airTemp >= coolantTemp) {
        return RefuseInputs(r, StopReason::NoHeatLoss);
    }
    r[SurfaceAlpha] = SurfaceAlphaFor(options);
    const TraceValue alpha{"α", r[SurfaceAlpha], units::Alpha};
    TraceFigure(trace, "Коэффициент теплоотдачи от поверхности изоляции", alpha);

    MethodStop miss;
    const NormTable& table = NormFluxTable(options.indoors, options.over5000Hours);
    const double tableNorm = InterpolateByDiameter(table, d, coolantTemp, miss);
    r[HeatLossNorm] = tableNorm;
    if (r[HeatLossNorm] == 0.0) {
        return StopWith(r, miss, {});
    }
    const double k = RegionCoefficient(options.indoors, options.region);
    r[HeatLossNorm] = k * r[HeatLossNorm];
    const double meanTemp = options.indoors ? (coolantTemp + 40.0) * 0.5 : coolantTemp * 0.5;
    const double lambda = InsulationConductivity(meanTemp);
    MethodValues values;
    values.lambda = lambda;
    const double q = r[HeatLossNorm];
    const double a = std::log(d) + TwoPi * lambda * (coolantTemp - airTemp) / q;
    const double b = 2.0 * lambda / r[SurfaceAlpha];
    if (trace != nullptr) {
        using namespace units;
        const TraceValue tw{"t_w", coolantTemp, Celsius};
        const TraceValue qt{"q_т", tableNorm, WattPerMetre};
        const TraceValue region{"K", k, {}};
        const TraceValue norm{"q_н", q, WattPerMetre};
        const TraceValue tl{"λ", lambda, Lambda};
        TraceFigure(trace, "Нормированная плотность теплового потока по таблице", qt,
                    {{"d_у", NominalBoreOf(d), Metre}, tw});
        TraceFigure(trace, "Коэффициент, учитывающий район строительства", region);
        TraceFormula(trace, "Норма плотности теплового потока", norm, "{K}·{q_т}", {region, qt});
        TraceFormula(trace, "Средняя температура слоя изоляции", {"t_m", meanTemp, Celsius},
                     options.indoors ? "({t_w} + 40) / 2" : "{t_w} / 2", {tw});
        TraceConductivity(trace, meanTemp, lambda);
        TraceFormula(trace, "Первый член уравнения", {"a", a, {}},
                     "ln {d} + 2π·{λ}·({t_w} − {t_e}) / {q_н}",
                     {{"d", d, Metre}, tl, tw, {"t_e", airTemp, Celsius}, norm});
        TraceFormula(trace, "Второй член уравнения", {"b", b, Metre}, "2·{λ} / {α}", {tl, alpha});
    }
    return FinishWithDiameter(r, SolveOuterDiameter(a, b, d, trace), d, values, trace);
}

}  // namespace rezadiv
