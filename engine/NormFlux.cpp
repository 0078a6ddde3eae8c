#include "engine/NormFlux.h"

#include <cmath>
#include <string>

#include "engine/Conductivity.h"
#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/Messages.h"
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

void CalcNormFlux(CalcContext& ctx) {
    CalcRecord& r = ctx.record;
    const double airTemp = r[AirTemp];
    const double coolantTemp = r[CoolantTemp];
    const double d = r[PipeDiameter];

    if (airTemp >= coolantTemp) {
        RefuseInputs(ctx, messages::NoHeatLoss);
        return;
    }
    r[SurfaceAlpha] = SurfaceAlphaFor(ctx.options);
    MethodTrace* trace = ctx.trace;
    TraceFigure(trace, "Коэффициент теплоотдачи от поверхности изоляции",
                {"α", r[SurfaceAlpha], units::Alpha});

    std::string message;
    const NormTable& table = NormFluxTable(ctx.options.indoors, ctx.options.over5000Hours);
    const double tableNorm = InterpolateByDiameter(table, d, coolantTemp, message);
    r[HeatLossNorm] = tableNorm;
    if (r[HeatLossNorm] == 0.0) {
        StopWithMessage(ctx, message);
        return;
    }
    if (trace != nullptr) {
        TraceFigure(trace, "Нормированная плотность теплового потока по таблице",
                    {"q_т", tableNorm, units::WattPerMetre},
                    {{"d_у", NominalBoreOf(d), units::Metre}, {"t_w", coolantTemp, units::Celsius}});
    }
    const double k = RegionCoefficient(ctx.options.indoors, ctx.options.region);
    TraceFigure(trace, "Коэффициент, учитывающий район строительства", {"K", k, {}});
    r[HeatLossNorm] = k * r[HeatLossNorm];
    TraceFormula(trace, "Норма плотности теплового потока", {"q_н", r[HeatLossNorm], units::WattPerMetre},
                 "{K}·{q_т}", {{"K", k, {}}, {"q_т", tableNorm, units::WattPerMetre}});

    const double meanTemp = ctx.options.indoors ? (coolantTemp + 40.0) * 0.5 : coolantTemp * 0.5;
    TraceFormula(trace, "Средняя температура слоя изоляции", {"t_m", meanTemp, units::Celsius},
                 ctx.options.indoors ? "({t_w} + 40) / 2" : "{t_w} / 2",
                 {{"t_w", coolantTemp, units::Celsius}});
    const double lambda = InsulationConductivity(meanTemp);
    TraceConductivity(trace, meanTemp, lambda);
    ctx.values.lambda = lambda;
    const double q = r[HeatLossNorm];
    const double a = std::log(d) + TwoPi * lambda * (coolantTemp - airTemp) / q;
    const double b = 2.0 * lambda / r[SurfaceAlpha];
    TraceFormula(trace, "Первый член уравнения", {"a", a, {}},
                 "ln {d} + 2π·{λ}·({t_w} − {t_e}) / {q_н}",
                 {{"d", d, units::Metre},
                  {"λ", lambda, units::Lambda},
                  {"t_w", coolantTemp, units::Celsius},
                  {"t_e", airTemp, units::Celsius},
                  {"q_н", q, units::WattPerMetre}});
    TraceFormula(trace, "Второй член уравнения", {"b", b, units::Metre}, "2·{λ} / {α}",
                 {{"λ", lambda, units::Lambda}, {"α", r[SurfaceAlpha], units::Alpha}});
    FinishWithDiameter(ctx, SolveOuterDiameter(a, b, d, trace), d);
}

}  // namespace rezadiv
