#include "engine/DiameterSolver.h"

#include <cmath>

namespace rezadiv {

namespace {

constexpr double Tolerance = 0.00001;
constexpr int MaxIterations = 30;

}  // namespace

DiameterSolution SolveOuterDiameterDetailed(double a, double b, double pipeDiameter) {
    double d = 3.0 * pipeDiameter;
    double e = 0.0;
    int count = 0;
    while (std::fabs(d - e) > Tolerance && count < MaxIterations) {
        e = std::exp(a - b / d);
        d = (d + e) * 0.5;
        ++count;
    }
    return {d, count};
}

}  // namespace rezadiv
