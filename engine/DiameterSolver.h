#pragma once

namespace rezadiv {

struct DiameterSolution {
    double diameter;  // outer diameter D of the insulation, m
    int iterations;
};

// Solves ln D = a - b / D by damped fixed-point iteration, starting from three
// times the pipe's outer diameter; at most 30 steps.
DiameterSolution SolveOuterDiameterDetailed(double a, double b, double pipeDiameter);

inline double SolveOuterDiameter(double a, double b, double pipeDiameter) {
    return SolveOuterDiameterDetailed(a, b, pipeDiameter).diameter;
}

}  // namespace rezadiv
