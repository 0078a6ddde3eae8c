/*
 * Looks up steel pipes by outer diameter, taking metres and comparing in millimetres against one
 * constant list whose order is checked at compile time. The bore lookup goes through the tolerant
 * search, while the neighbour lookup compares strictly and depends on the ascending order. Nothing
 * changes the list, so the calls need no particular order.
 */
#include "engine/SteelPipeBores.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rezadiv {

namespace {

constexpr SteelPipeBore Pipes[] = {
#include "SteelPipeBoreRows.inc"
};

static_assert(std::is_sorted(std::begin(Pipes), std::end(Pipes),
                             [](const SteelPipeBore& a, const SteelPipeBore& b) {
                                 return a.outerMm < b.outerMm;
                             }),
              "the pipes are listed from the smallest outer diameter up");

// A diameter within 1 mm of a pipe's is taken for that pipe, as the program
// has always taken it; pipes closer together than that share their bore.
constexpr double MatchToleranceMm = 1.0;
constexpr double MmPerM = 1000.0;

}  // namespace

std::span<const SteelPipeBore> SteelPipeBores() {
    return Pipes;
}

std::optional<SteelPipeBore> FindSteelPipe(double outerM) {
    const double mm = outerM * MmPerM;
    const SteelPipeBore* nearest = nullptr;
    for (const SteelPipeBore& pipe : Pipes) {
        const double off = std::fabs(mm - pipe.outerMm);
        // Both comparisons are strict: a pipe a full 1 mm off is no match, and of two equally near
        // pipes the earlier one in the list stays.
        if (off < MatchToleranceMm &&
            (nearest == nullptr || off < std::fabs(mm - nearest->outerMm))) {
            nearest = &pipe;
        }
    }
    return nearest != nullptr ? std::optional(*nearest) : std::nullopt;
}

double NominalBoreOf(double outerDiameter) {
    const auto pipe = FindSteelPipe(outerDiameter);
    // A miss returns the constant undivided, since InterpolateByDiameter recognises it by exact
    // comparison.
    return pipe ? pipe->boreMm / MmPerM : NonStandardBore;
}

NeighbouringPipes PipesAround(double outerM) {
    const double mm = outerM * MmPerM;
    const auto above = std::find_if(std::begin(Pipes), std::end(Pipes),
                                    [mm](const SteelPipeBore& p) { return p.outerMm > mm; });
    NeighbouringPipes around;
    if (above != std::end(Pipes)) {
        around.above = *above;
    }
    // With the first larger pipe at the start of the list nothing lies below; past the end, the
    // last pipe does.
    if (above != std::begin(Pipes)) {
        around.below = *std::prev(above);
    }
    return around;
}

}  // namespace rezadiv
