#pragma once

#include <optional>
#include <span>

namespace rezadiv {

// A Russian steel pipe: its outer diameter and the nominal bore under which
// the normative tables list it, both in millimetres.
struct SteelPipeBore {
    double outerMm;
    double boreMm;
};

// Every outer diameter that has a nominal bore, from the smallest up: the
// seamless, welded and water-and-gas pipes, and the program's own pipes.
std::span<const SteelPipeBore> SteelPipeBores();

// The pipe whose outer diameter lies within 1 mm of `outerM` (m), the
// nearest one; nothing for a diameter that no pipe has.
std::optional<SteelPipeBore> FindSteelPipe(double outerM);

// The row key that an outer diameter without a nominal bore gets: beyond
// every table, so a lookup by it refuses the diameter.
inline constexpr double NonStandardBore = 2.0;

// Nominal bore, m, of the pipe of FindSteelPipe; NonStandardBore without one.
double NominalBoreOf(double outerDiameter);

// The pipes next to a diameter that has no bore: the largest one below it
// and the smallest one above, either missing beyond the ends of the list.
struct NeighbouringPipes {
    std::optional<SteelPipeBore> below;
    std::optional<SteelPipeBore> above;
};
NeighbouringPipes PipesAround(double outerM);

}  // namespace rezadiv
