#include "engine/DiameterSolver.h"

#include <cmath>

#include "engine/TraceSteps.h"

namespace rezadiv {

namespace {

constexpr double Tolerance = 0.00001;
constexpr int MaxIterations = 30;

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
    return {d, count};
}

}  // namespace rezadiv
