#include "engine/Conductivity.h"

#include <array>

namespace rezadiv {

namespace {

// Each piece is closed at its lower end and open at its upper end.
constexpr std::array<ConductivityPiece, 4> Pieces{{
    {0.0, 50.0, 0.034, 0.00008},
    {50.0, 100.0, 0.038, 0.00012},
    {100.0, 150.0, 0.044, 0.00018},
    {150.0, 200.0, 0.053, 0.00022},
}};

}  // namespace

std::optional<ConductivityPiece> ConductivityPieceAt(double t) {
    for (const auto& piece : Pieces) {
        if (t >= piece.from &&
            (t < piece.to || (t == piece.to && piece.to == ConductivityLawEnd))) {
            return piece;
        }
    }
    return std::nullopt;
}

double InsulationConductivity(double t) {
    const std::optional<ConductivityPiece> piece = ConductivityPieceAt(t);
    return piece ? piece->slope * (t - piece->from) + piece->intercept : OutOfRangeConductivity;
}

}  // namespace rezadiv
