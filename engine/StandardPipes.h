#pragma once

#include <span>

namespace rezadiv {

// A standard steel pipe: its outer diameter and the nominal bore under which
// the normative tables list it, both in millimetres.
struct StandardPipe {
    double outerMm;
    double boreMm;
};

// The standard pipes the program calculates, from the smallest up: the
// diameters the window offers and the rows the norms are looked up by.
std::span<const StandardPipe> StandardPipes();

// The sizes in metres, as the calculations take them.
double OuterDiameterM(const StandardPipe& pipe);
double NominalBoreM(const StandardPipe& pipe);

}  // namespace rezadiv
