#include "engine/AdditionalLoss.h"

#include <algorithm>

namespace rezadiv {

// As engine/data/additional-loss-k.csv holds them, row for row.
const std::array<AdditionalLossRow, 5> AdditionalLossRows{{
    {Supports::Movable, 0.0, 150.0, 1.2},
    {Supports::Movable, 150.0, 0.0, 1.15},
    {Supports::Hangers, 0.0, 0.0, 1.05},
    {Supports::NonMetal, 0.0, 0.0, 1.7},
    {Supports::ChannelLess, 0.0, 0.0, 1.15},
}};

double AdditionalLossFactor(Supports supports, double boreMm) {
    const auto it = std::find_if(
        AdditionalLossRows.begin(), AdditionalLossRows.end(), [&](const AdditionalLossRow& row) {
            return row.supports == supports && boreMm >= row.boreFromMm &&
                   (row.boreBelowMm == 0.0 || boreMm < row.boreBelowMm);
        });
    // Every laying has a row for every bore from 0 up.
    return it != AdditionalLossRows.end() ? it->k : 1.0;
}

}  // namespace rezadiv
