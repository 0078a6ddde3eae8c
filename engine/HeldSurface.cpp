#include "engine/HeldSurface.h"

#include <cmath>

#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

MethodResult FinishHeldSurface(CalcRecord& record, const MethodValues& values, double coolantTemp,
                               double surfaceTemp, double airTemp, std::string_view surfaceSymbol,
                               MethodTrace* trace) {
    const double lambda = values.lambda;
    const double d = record[PipeDiameter];
    const double alpha = record[SurfaceAlpha];
    const double a = std::log(d);
    const double b = -2.0 * lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    if (trace != nullptr) {
        TraceFormula(trace, "Первый член уравнения", {"a", a, {}}, "ln {d}", {{"d", d, units::Metre}});
        // The formula names the surface as the method does: the dew point or
        // the temperature asked for.
        const std::string_view formula = surfaceSymbol == "t_р"
                                             ? "−2·{λ}·({t_w} − {t_р}) / (({t_р} − {t_e})·{α})"
                                             : "−2·{λ}·({t_w} − {t_п}) / (({t_п} − {t_e})·{α})";
        TraceFormula(trace, "Второй член уравнения", {"b", b, units::Metre}, formula,
                     {{"λ", lambda, units::Lambda},
                      {"t_w", coolantTemp, units::Celsius},
                      {surfaceSymbol, surfaceTemp, units::Celsius},
                      {"t_e", airTemp, units::Celsius},
                      {"α", alpha, units::Alpha}});
    }
    return FinishWithDiameter(record, SolveOuterDiameter(a, b, d, trace), d, values, trace);
}

}  // namespace rezadiv
