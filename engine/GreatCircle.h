#pragma once

namespace rezadiv {

// The mean radius of the Earth, km, for distances between places.
inline constexpr double EarthRadiusKm = 6371.0;

// The distance along the Earth's surface between two places given by their
// latitude and longitude in degrees, km. The haversine form keeps its
// precision for places a few hundred metres apart as well as for places on
// opposite sides of the globe.
double GreatCircleDistanceKm(double latitude1, double longitude1, double latitude2,
                             double longitude2);

}  // namespace rezadiv
