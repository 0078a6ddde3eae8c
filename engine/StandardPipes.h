#pragma once

#include <span>

namespace rezadiv {

// A pipe the window offers, by its outer diameter in millimetres; its
// nominal bore is that of SteelPipeBores.
struct StandardPipe {
    double outerMm;
};

// The pipes the window's picker offers, from the smallest up.
std::span<const StandardPipe> StandardPipes();

// The outer diameter in metres, as the calculations take it.
double OuterDiameterM(const StandardPipe& pipe);

}  // namespace rezadiv
