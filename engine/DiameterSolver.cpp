#include "engine/DiameterSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

constexpr double Tolerance = DiameterTolerance;
constexpr int MaxIterations = 30;

// The bracket runs from the pipe up to this many pipe diameters: a thickness
// of hundreds of diameters, far past any the methods accept.
constexpr double BracketUpperInDiameters = 1000.0;
// The width, m, the bracket is halved down to: far below the 0,1 mm shown.
constexpr double BracketTolerance = 1e-9;
constexpr int MaxHalvings = 200;

// ln D + b / D − a: zero at the diameter sought. Its derivative (D − b) / D²
// is positive for D above b, so above the larger of the pipe and b it rises
// and has one root at most.
double Balance(double a, double b, double diameter) {
    return std::log(diameter) + b / diameter - a;
}

// Halves the bracket in which the balance changes sign until it is narrower
// than BracketTolerance; NaN when the balance has no root in it.
double SolveByBracket(double a, double b, double pipeDiameter, MethodTrace* trace) {
    double low = std::max(pipeDiameter, b);
    double high = BracketUpperInDiameters * pipeDiameter;
    const double atLow = Balance(a, b, low);
    const double atHigh = Balance(a, b, high);
    if (!(low < high && atLow <= 0.0 && atHigh >= 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    TraceIteration* halvings = TraceIterationOf(trace, IterationId::OuterDiameterBracket);
    for (int count = 1; high - low > BracketTolerance && count <= MaxHalvings; ++count) {
        const double middle = (low + high) * 0.5;
        const double atMiddle = Balance(a, b, middle);
        (atMiddle > 0.0 ? high : low) = middle;
        if (halvings != nullptr) {
            AddTracePass(*halvings, {static_cast<double>(count), low, high, atMiddle});
        }
    }
    return (low + high) * 0.5;
}

}  // namespace

DiameterSolution SolveOuterDiameterDetailed(double a, double b, double pipeDiameter,
                                            MethodTrace* trace) {
    TraceIteration* passes = TraceIterationOf(trace, IterationId::OuterDiameter);
    double d = 3.0 * pipeDiameter;
    double e = 0.0;
    int count = 0;
    while (std::fabs(d - e) > Tolerance && count < MaxIterations) {
        e = std::exp(a - b / d);
        d = (d + e) * 0.5;
        ++count;
        if (passes != nullptr) {
            AddTracePass(*passes, {static_cast<double>(count), e, d, std::fabs(d - e)});
        }
    }
    if (std::fabs(d - e) > Tolerance) {
        return {SolveByBracket(a, b, pipeDiameter, trace), count, false};
    }
    return {d, count, true};
}

}  // namespace rezadiv
