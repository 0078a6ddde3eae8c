/*
 * Checks the distance in kilometres between two points given in degrees, latitude before
 * longitude, using pairs whose distance follows from the size of the globe, and one pair of real
 * stations.
 */
#include "engine/GreatCircle.h"

#include <gtest/gtest.h>

namespace rezadiv {
namespace {

struct DistanceCase {
    const char* name;
    double latitude1, longitude1, latitude2, longitude2;
    double km;
};

class GreatCircleTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(GreatCircleTest, MeasuresAlongTheSurface) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(GreatCircleDistanceKm(c.latitude1, c.longitude1, c.latitude2, c.longitude2), c.km,
                0.01);
}

// Half the circumference is 20015.09 km, so a quarter of the equator is half of that. Across the
// date line the longitudes differ by 359 degrees but the points lie 1 degree apart: 20015.09 / 180
// * cos 10° = 109.51 km.
INSTANTIATE_TEST_SUITE_P(
    Places, GreatCircleTest,
    ::testing::Values(DistanceCase{"SamePlace", 55.755819, 37.617644, 55.755819, 37.617644, 0.0},
                      DistanceCase{"QuarterOfTheEquator", 0.0, 0.0, 0.0, 90.0, 10007.54},
                      DistanceCase{"PoleToPole", 90.0, 0.0, -90.0, 0.0, 20015.09},
                      // Rounding must not take the arcsine past 1 here.
                      DistanceCase{"Antipodes", 0.0, 0.0, 0.0, 180.0, 20015.09},
                      DistanceCase{"AcrossTheDateLine", 10.0, 179.5, 10.0, -179.5, 109.51},
                      // The stations Москва and Санкт-Петербург.
                      DistanceCase{"MoscowToSaintPetersburg", 55.755819, 37.617644, 59.939099,
                                   30.315877, 634.17}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
