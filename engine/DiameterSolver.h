#pragma once

#include "engine/MethodTrace.h"

namespace rezadiv {

struct DiameterSolution {
    double diameter;  // outer diameter D of the insulation, m
    int iterations;
};

// Solves ln D = a - b / D by damped fixed-point iteration, starting from three
// times the pipe's outer diameter; at most 30 steps. With a trace, the
// values a and b and every pass go into it.
DiameterSolution SolveOuterDiameterDetailed(double a, double b, double pipeDiameter,
                                            MethodTrace* trace = nullptr);

inline double SolveOuterDiameter(double a, double b, double pipeDiameter,
                                 MethodTrace* trace = nullptr) {
    return SolveOuterDiameterDetailed(a, b, pipeDiameter, trace).diameter;
}

}  // namespace rezadiv
