/*
 * Finds one insulation thickness for the supply and return pipes of a heat network that share a
 * buried channel. CalcChannel checks the sizes in the record, looks up the heat-flux norm for both
 * pipes, scales it by region and hands it, divided by the loss factor, to SolveChannel. That
 * function repeats a damped heat balance until the surface temperatures and the split of the loss
 * between the pipes settle. CalcChannel then turns the diameter into a thickness, a stop reason or
 * warnings about the channel's size.
 */
#include "engine/Channel.h"

#include <algorithm>
#include <cmath>

#include "engine/ChannelTables.h"
#include "engine/Conductivity.h"
#include "engine/Constants.h"
#include "engine/DiameterSolver.h"
#include "engine/MethodOutcome.h"
#include "engine/TableInterpolation.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

// One limit serves both the surface temperatures, in °C, and the dimensionless loss ratio, since
// the loop tests the largest of their changes.
constexpr double ConvergenceLimit = 0.01;
// Reaching this count is not a failure: the loop ends with the values of the last pass and the
// solution stays valid.
constexpr int MaxIterations = 30;
// The highest channel air temperature a stop states, °C.
constexpr double StatableAirTemp = 1e4;

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The braces fill ChannelInputs by position, so the order here must follow its fields; all are
// doubles, and a swapped pair would still compile. The diameter comes from PairDiameter, not
// PipeDiameter.
ChannelInputs ChannelInputsOf(const CalcRecord& r) {
    return {r[GroundTemp],   r[GroundConductivity], r[ChannelDepth], r[ChannelHeight],
            r[ChannelWidth], r[PairDiameter],       r[SupplyTemp],   r[ReturnTemp]};
}

double ChannelRegionCoefficient(int region) {
    // See the type-1 method: an index the region list cannot give falls back
    // to the first region instead of reading outside the table.
    return ChannelRegionCoefficients[(region >= 0 && region < RegionCount) ? region : 0];
}

void TraceResistances(MethodTrace* trace, const ChannelInputs& in, const ChannelSolution& s) {
    const TraceValue width{Term::ChannelWidth, in.width};
    const TraceValue height{Term::ChannelHeight, in.height};
    Trace(trace, StepId::ChannelResistance, {Term::ChannelResistance, s.channelResistance},
          {width, height, {Term::ChannelAlpha, ChannelSurfaceAlpha}});
    Trace(trace, StepId::GroundResistance, {Term::GroundResistance, s.groundResistance},
          {{Term::ChannelDepth, in.depth},
           height,
           width,
           {Term::GroundLambda, in.groundConductivity}});
}

}  // namespace

ChannelSolution SolveChannel(const ChannelInputs& in, double q, MethodTrace* trace) {
    const double alpha = ChannelSurfaceAlpha;
    const double h = in.height;
    const double b = in.width;
    const double d = in.pipeDiameter;
    const double t1 = in.supplyTemp;
    const double t2 = in.returnTemp;

    ChannelSolution s{};
    s.valid = true;
    // The channel air meets the wall through the channel's equivalent diameter 2bh/(b + h).
    s.channelResistance = (b + h) / (TwoPi * alpha * b * h);
    // For a square channel ln(h/b) is zero and the divisor is 6.2 times the conductivity. With
    // depth equal to height and a conductivity of 1 this gives ln 3.5 / 6.2, about 0.202.
    s.groundResistance = (std::log(3.5 * in.depth / h) + 0.25 * std::log(h / b)) /
                         ((5.7 + 0.5 * b / h) * in.groundConductivity);

    if (trace != nullptr) {
        TraceResistances(trace, in, s);
    }
    TraceIteration* passes = TraceIterationOf(trace, IterationId::ChannelBalance);
    // The ratio is (q1 + q2) / q1, so 1.5 starts from a return pipe losing half as much as the
    // supply pipe.
    double ratio = 1.5;
    double ts1 = (in.groundTemp + t2) / 2.0;
    double ts2 = ts1;
    // Any start above the limit will do; it makes the first pass run.
    double change = 1.0;
    int n = 0;
    while (change > ConvergenceLimit) {
        if (++n > MaxIterations) {
            break;
        }
        s.iterations = n;
        // The norm covers both pipes, so dividing by the ratio leaves the supply pipe's share: 60
        // W/m at 1.5 gives q1 = 40.
        const double q1 = q / ratio;
        // Written as a negated condition so that a NaN, which fails every comparison, is caught
        // too.
        if (!(ratio > 0.0 && q1 > 0.0 && std::isfinite(q1))) {
            s.valid = false;
            // A negative return loss drives the ratio to zero and below. Air
            // temperatures no channel can have stay with the general reason.
            s.returnGainsHeat = s.channelAirTemp > t2 && s.channelAirTemp < StatableAirTemp;
            break;
        }
        // The product q1 · ratio is the whole norm q, so the air temperature stays the same from
        // pass to pass, apart from rounding. With ground at 5 °C, q = 60 and resistances adding up
        // to 0.3 it is 5 + 1.15 · 60 · 0.3 = 25.7 °C.
        const double tch = in.groundTemp + ChannelLossMargin * q1 * ratio *
                                               (s.channelResistance + s.groundResistance);
        // The channel's norms end at a supply of 110 °C, so its layers stay
        // well inside the conductivity law.
        const double lambda1 = InsulationConductivity((t1 + ts1) / 2.0);
        const double lambda2 = InsulationConductivity((t2 + ts2) / 2.0);
        // The resistance needed between the supply coolant and the channel air for exactly q1 to
        // flow. Setting it equal to ln(D/d) / (2πλ1) + 1/(παD) and multiplying by 2πλ1 gives ln D
        // + y/D = x, with the x and y below.
        const double r1 = (t1 - tch) / q1;
        const double x = std::log(d) + TwoPi * lambda1 * r1;
        const double y = 2.0 * lambda1 / alpha;
        const double outer = SolveOuterDiameter(x, y, d);
        if (!(outer / d > 0.0 && std::isfinite(outer))) {
            s.valid = false;
            break;
        }
        const double ri1 = std::log(outer / d) / (TwoPi * lambda1);
        const double ri2 = std::log(outer / d) / (TwoPi * lambda2);
        const double rs = 1.0 / (Pi * alpha * outer);
        // The supply pipe alone has fixed the diameter; the return loss follows from it. Air
        // warmer than the return coolant makes q2 negative, which pulls the ratio down.
        const double q2 = (t2 - tch) / (ri2 + rs);

        const double ts1New = t1 - q1 * ri1;
        const double ts2New = t2 - q2 * ri2;
        // Averaging old and new values damps swings between passes. The change is measured after
        // averaging, so it is half the raw gap: from 40 to 30 °C the next value is 35 and the
        // change 5.
        ts1 = (ts1 + ts1New) / 2.0;
        ts2 = (ts2 + ts2New) / 2.0;
        change = std::max(std::fabs(ts1 - ts1New), std::fabs(ts2 - ts2New));

        const double ratioNew = (q1 + q2) / q1;
        ratio = (ratio + ratioNew) / 2.0;
        if (std::fabs(ratio - ratioNew) > change) {
            change = std::fabs(ratio - ratioNew);
        }
        // Stored only once a pass is complete, so a break higher up leaves the figures of the pass
        // before, or zeros if there was none.
        s.channelAirTemp = tch;
        s.outerDiameter = outer;
        s.supplyLoss = q1;
        s.returnLoss = q2;
        s.lossRatio = ratio;
        s.supplyLambda = lambda1;
        s.returnLambda = lambda2;
        if (passes != nullptr) {
            AddTracePass(*passes, {static_cast<double>(n), tch, q1, q2, lambda1, lambda2, outer,
                                   ratio, change});
        }
    }
    // A NaN change also ends the loop, because its comparison with the limit is false, and valid
    // would then still be true.
    if (!AllFinite({s.outerDiameter, s.supplyLoss, s.returnLoss})) {
        s.valid = false;
    }
    return s;
}

MethodResult CalcChannel(CalcRecord& r, const OptionChoices& options, MethodTrace* trace) {
    r[ChannelAlpha] = ChannelSurfaceAlpha;
    const ChannelInputs in = ChannelInputsOf(r);

    // Depth is measured to the channel's axis, so the roof reaches the surface when half the
    // height equals the depth: 1.2 m high at 0.6 m is refused.
    if (in.height / 2.0 >= in.depth) {
        return StopWith(r, StopReason::ChannelAboveGround, {});
    }
    // SolveChannel divides by these values and takes logarithms of their ratios, so none may be
    // zero, negative or NaN.
    if (!(in.height > 0.0 && in.width > 0.0 && in.depth > 0.0 && in.groundConductivity > 0.0)) {
        return StopWith(r, StopReason::ChannelSizesNotPositive, {});
    }
    MethodStop miss;
    const NormTable& table = options.over5000Hours ? ChannelNormOver5000 : ChannelNormUpTo5000;
    const double q0 = InterpolateByDiameter(table, in.pipeDiameter, in.supplyTemp, miss);
    // A zero norm signals a failed lookup, whose reason is in miss.
    if (q0 == 0.0) {
        return StopWith(r, miss, {});
    }
    const double k = ChannelRegionCoefficient(options.region);
    const double q = q0 * k;
    if (trace != nullptr) {
        const TraceValue region{Term::RegionFactor, k};
        const TraceValue tableNorm{Term::TableNorm, q0};
        Trace(trace, StepId::ChannelAlpha, {Term::ChannelAlpha, ChannelSurfaceAlpha});
        TraceLookup(trace, StepId::ChannelTableNorm, tableNorm,
                    {{Term::NominalBore, NominalBoreOf(in.pipeDiameter)},
                     {Term::SupplyTemp, in.supplyTemp}},
                    table, NominalBoreOf(in.pipeDiameter), in.supplyTemp);
        Trace(trace, StepId::RegionFactor, region);
        const TraceValue norm{Term::Norm, q};
        Trace(trace, StepId::ChannelNorm, norm, {region, tableNorm});
        if (options.lossFactor != 1.0) {
            const TraceValue losses{Term::LossFactor, options.lossFactor};
            Trace(trace, StepId::LossFactor, losses);
            Trace(trace, StepId::ChannelNetNorm, {Term::NetNorm, q / options.lossFactor},
                  {norm, losses});
        }
    }

    // The diameter solver starts from value 3 of the record.
    r[PipeDiameter] = in.pipeDiameter;
    // The two pipes with the additional losses of their supports meet the
    // norm: K·(q1 + q2) = q.
    const ChannelSolution s = SolveChannel(in, q / options.lossFactor, trace);
    // Filled before the outcome is judged, so that the stops below also report what was worked
    // with. The norm kept here is the one before division by the loss factor.
    MethodValues values;
    values.lossFactor = options.lossFactor;
    values.supplyLambda = s.supplyLambda;
    values.returnLambda = s.returnLambda;
    values.channelResistance = s.channelResistance;
    values.groundResistance = s.groundResistance;
    values.norm = q;
    const double thickness = (s.outerDiameter - in.pipeDiameter) / 2.0;
    if (s.valid && trace != nullptr) {
        TraceThickness(trace, s.outerDiameter, in.pipeDiameter, thickness);
    }
    // Tested ahead of the general failure, which would otherwise hide this more exact reason.
    if (!s.valid && s.returnGainsHeat) {
        return StopWith(
            r, {StopStage::Stopped, StopReason::ChannelAirAboveReturn, {s.channelAirTemp, 0.0}},
            values);
    }
    if (!s.valid || !IsShowableThickness(thickness)) {
        return StopWith(r, StopReason::ChannelNoSolution, values);
    }
    r[SupplyLoss] = s.supplyLoss;
    r[ReturnLoss] = s.returnLoss;
    r[PairThickness] = thickness;

    // The solver accepts a D above zero even when it is smaller than the pipe, which shows up here
    // as a negative thickness.
    if (thickness < 0.0) {
        return StopWith(r, StopReason::ChannelMismatch, values);
    }
    MethodResult result = FinishWithThickness(r, thickness, values);
    // Two insulated pipes lie side by side but only one counts for height: D = 0.4 m needs a
    // channel 1.1 m wide and 0.55 m high. Either warning leaves the thickness standing.
    if (2.0 * s.outerDiameter + ChannelWidthAllowance > in.width) {
        result.warnings.Add(MethodWarning::ChannelTooNarrow);
    }
    if (s.outerDiameter + ChannelHeightAllowance > in.height) {
        result.warnings.Add(MethodWarning::ChannelTooLow);
    }
    return result;
}

}  // namespace rezadiv
