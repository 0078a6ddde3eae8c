#pragma once

#include "engine/MethodTrace.h"

namespace rezadiv {

// The passes have converged when the diameter moves by less than this, m.
inline constexpr double DiameterTolerance = 0.00001;

struct DiameterSolution {
    double diameter;  // outer diameter D of the insulation, m
    int iterations;   // passes of the damped iteration
    bool converged;   // the passes converged; otherwise the bracket gave D
};

// Solves ln D = a - b / D by damped fixed-point iteration, starting from three
// times the pipe's outer diameter; at most 30 steps. When the passes end
// without converging, the same balance is solved by halving a bracket from the
// pipe (or b, if larger) up to a thousand pipe diameters, where it is
// monotone; D is NaN when it has no root there, so that an unconverged figure
// is never given. With a trace, every pass and every halving go into it.
DiameterSolution SolveOuterDiameterDetailed(double a, double b, double pipeDiameter,
                                            MethodTrace* trace = nullptr);

inline double SolveOuterDiameter(double a, double b, double pipeDiameter,
                                 MethodTrace* trace = nullptr) {
    return SolveOuterDiameterDetailed(a, b, pipeDiameter, trace).diameter;
}

}  // namespace rezadiv
