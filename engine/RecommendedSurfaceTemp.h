#pragma once

namespace rezadiv {

// The surface temperatures recommended to a designer who calculates for a
// given surface temperature (type 3), in °C. Indoors a hotter coolant may
// leave a warmer surface; outdoors a metal cover is held cooler than a
// non-metal one. The screen's hint, the calculation by all criteria and the
// help all read these figures.
struct SurfaceTempRecommendation {
    double hotCoolant;        // indoors, a coolant above this is hot
    double indoorsHot;        // indoors over a hot coolant
    double indoorsOther;      // indoors over any other coolant
    double outdoorsMetal;     // outdoors under a metal cover
    double outdoorsNonMetal;  // outdoors under a non-metal cover
};

inline constexpr SurfaceTempRecommendation RecommendedSurfaceTemps{100.0, 45.0, 35.0, 55.0, 60.0};

// The recommended surface temperature for a pipe's location, cover and coolant.
double RecommendedSurfaceTemp(bool indoors, bool metalCover, double coolantTemp);

}  // namespace rezadiv
