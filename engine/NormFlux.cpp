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

    std::string message;
    const NormTable& table = NormFluxTable(ctx.options.indoors, ctx.options.over5000Hours);
    r[HeatLossNorm] = InterpolateByDiameter(table, d, coolantTemp, message);
    if (r[HeatLossNorm] == 0.0) {
        StopWithMessage(ctx, message);
        return;
    }
    r[HeatLossNorm] = RegionCoefficient(ctx.options.indoors, ctx.options.region) * r[HeatLossNorm];

    const double meanTemp = ctx.options.indoors ? (coolantTemp + 40.0) * 0.5 : coolantTemp * 0.5;
    const double lambda = InsulationConductivity(meanTemp);
    ctx.values.lambda = lambda;
    const double q = r[HeatLossNorm];
    const double a = std::log(d) + TwoPi * lambda * (coolantTemp - airTemp) / q;
    const double b = 2.0 * lambda / r[SurfaceAlpha];
    FinishWithDiameter(ctx, SolveOuterDiameter(a, b, d), d);
}

}  // namespace rezadiv
