#pragma once

namespace rezadiv {

// Values a method worked with that its record does not keep. Whatever checks
// a proposed insulation against the method's own criterion repeats the
// method's heat balance with exactly these. A method that stops returns
// those it had come to; the others stay zero.
struct MethodValues {
    double lambda = 0.0;        // types 1 to 4: conductivity of the insulation, W/(m·°C)
    double dewPoint = 0.0;      // type 2: dew point of the air, °C
    double coolingTerm = 0.0;   // type 4: X1, W·h/(m·°C)
    double freezingTerm = 0.0;  // type 4: X2, W·h/(m·°C)
    // Type 5: the conductivities of the supply and return insulation in the
    // last iteration run, the resistances of the channel and the soil, and
    // the regional norm of both pipes together.
    double supplyLambda = 0.0;       // W/(m·°C)
    double returnLambda = 0.0;       // W/(m·°C)
    double channelResistance = 0.0;  // m·°C/W
    double groundResistance = 0.0;   // m·°C/W
    double norm = 0.0;               // W/m
    // Types 1 and 5: K of the additional losses, which multiplies the flux
    // that the norm is met with.
    double lossFactor = 1.0;
};

}  // namespace rezadiv
