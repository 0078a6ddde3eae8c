#pragma once

namespace rezadiv {

// The heat-transfer figures the methods take from the code rather than from
// the designer, each once: every method and the protocol read them here.

// Heat-transfer coefficients from the surface of the insulation, W/(m²·°C):
// outdoors, and indoors under a non-metal and a metal cover.
inline constexpr double OutdoorSurfaceAlpha = 29.0;
inline constexpr double IndoorSurfaceAlpha = 11.0;
inline constexpr double IndoorMetalSurfaceAlpha = 6.0;

// The lower coefficients of the condensation method, which must not
// overstate the heat that warms the surface of a cold pipe, W/(m²·°C).
inline constexpr double CondensationSurfaceAlpha = 7.0;
inline constexpr double CondensationMetalSurfaceAlpha = 5.0;

// Heat-transfer coefficient of every surface inside a channel, W/(m²·°C).
inline constexpr double ChannelSurfaceAlpha = 11.0;

// The flat conductivity of the cylinders, W/(m·°C): the methods without a
// mean temperature of the layer (condensation, freezing) take it, and so
// does the law beyond its measured range.
inline constexpr double FlatConductivity = 0.04;

}  // namespace rezadiv
