/*
 * Finds the economic region of a subject by a linear search through a table compiled in from the
 * included rows.
 */
#include "engine/EconomicRegions.h"

#include <algorithm>
#include <iterator>

namespace rezadiv {

namespace {

constexpr SubjectRegion Subjects[] = {
#include "EconomicRegionRows.inc"
};

}  // namespace

std::span<const SubjectRegion> SubjectRegions() {
    return Subjects;
}

// Names must match exactly, letter case and spaces included; the first matching row wins.
std::optional<int> RegionOfSubject(std::string_view subject) {
    const auto* found =
        std::find_if(std::begin(Subjects), std::end(Subjects),
                     [subject](const SubjectRegion& s) { return s.subject == subject; });
    return found != std::end(Subjects) ? std::optional<int>(found->region) : std::nullopt;
}

}  // namespace rezadiv
