#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace rezadiv {

// A subject of the Federation, as the climate stations name it, and the
// economic region of the regional coefficient it lies in (0 to 4, in the
// order of the coefficients). The regions of the Far North (5) are never a
// subject's: the list of those localities names districts, so that choice
// stays the designer's.
struct SubjectRegion {
    std::string_view subject;
    int region;
};

// Every subject of the stations, in the order of the table kept with the
// program.
std::span<const SubjectRegion> SubjectRegions();

// The economic region of a subject, or none for a subject the table lacks.
std::optional<int> RegionOfSubject(std::string_view subject);

}  // namespace rezadiv
