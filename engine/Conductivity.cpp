#include "engine/Conductivity.h"

#include <array>

namespace rezadiv {

namespace {

struct ConductivityPiece {
    double from;
    double to;
    double intercept;
    double slope;
};

// Each piece is closed at its lower end and open at its upper end.
constexpr std::array<ConductivityPiece, 4> Pieces{{
    {0.0, 50.0, 0.034, 0.00008},
    {50.0, 100.0, 0.038, 0.00012},
    {100.0, 150.0, 0.044, 0.00018},
    {150.0, 200.0, 0.053, 0.00022},
}};

// Outside the measured range the manufacturer's flat value applies.
constexpr double OutOfRangeConductivity = 0.04;

}  // namespace

double InsulationConductivity(double t) {
    for (const auto& piece : Pieces) {
        if (t >= piece.from && t < piece.to) {
            return piece.slope * (t - piece.from) + piece.intercept;
        }
    }
    return OutOfRangeConductivity;
}

}  // namespace rezadiv
