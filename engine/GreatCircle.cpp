/*
 * Computes the distance along the Earth's surface with the haversine formula: degrees become
 * radians, h gathers the squared half-angle sines, and twice the arcsine of its root is the
 * central angle.
 */
#include "engine/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rezadiv {

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double HalfSineSquared(double angle) {
    const double s = std::sin(angle / 2.0);
    return s * s;
}

}  // namespace

double GreatCircleDistanceKm(double latitude1, double longitude1, double latitude2,
                             double longitude2) {
    const double phi1 = Radians(latitude1);
    const double phi2 = Radians(latitude2);
    // On the equator, 90° apart, h = 0.5 and the distance is about 10007.5 km. A longitude
    // difference across the date line needs no wrapping, because the squared sine repeats every
    // 360°.
    const double h = HalfSineSquared(phi2 - phi1) +
                     std::cos(phi1) * std::cos(phi2) * HalfSineSquared(Radians(longitude2 - longitude1));
    // Rounding may lift h a hair above 1 for antipodal places.
    return 2.0 * EarthRadiusKm * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

}  // namespace rezadiv
