#pragma once

namespace rezadiv {

// The criteria by which a thickness is found, numbered as the calculation
// types the designer picks, so that a type converts to its criterion and back
// with a static_cast.
enum class Criterion {
    Norms = 1,         // the norms of heat-flux density
    Condensation = 2,  // against condensation on the surface
    SurfaceTemp = 3,   // for a given surface temperature
    Freezing = 4,      // against freezing of standing water
    Channel = 5,       // the two pipes of a heat network in a channel
};

}  // namespace rezadiv
