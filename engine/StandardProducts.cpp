/*
 * Lists the cylinder range as constant rows, one per inner diameter, each with its own copy of a
 * list that marks all nine thicknesses as made.
 */
#include "engine/StandardProducts.h"

namespace rezadiv {

namespace {

constexpr std::array<bool, CylinderThicknessCount> EveryThickness = {true, true, true, true, true,
                                                                     true, true, true, true};

}  // namespace

// Keep as many rows as CylinderDiameterCount: one too few would still compile and leave a last row
// of diameter 0 with no thickness made.
const std::array<CylinderRow, CylinderDiameterCount> CylinderGrid = {{
    {15, EveryThickness},  {18, EveryThickness},  {22, EveryThickness},  {28, EveryThickness},
    {35, EveryThickness},  {42, EveryThickness},  {45, EveryThickness},  {48, EveryThickness},
    {57, EveryThickness},  {60, EveryThickness},  {64, EveryThickness},  {70, EveryThickness},
    {76, EveryThickness},  {89, EveryThickness},  {102, EveryThickness}, {108, EveryThickness},
    {114, EveryThickness}, {133, EveryThickness}, {140, EveryThickness}, {159, EveryThickness},
    {168, EveryThickness}, {194, EveryThickness}, {219, EveryThickness}, {273, EveryThickness},
    {325, EveryThickness},
}};

}  // namespace rezadiv
