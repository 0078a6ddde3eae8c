#pragma once

#include <array>

namespace rezadiv {

inline constexpr int CylinderThicknessCount = 9;
inline constexpr int CylinderDiameterCount = 25;

// Wall thicknesses of the glass-fibre cylinders, mm, ascending.
inline constexpr std::array<int, CylinderThicknessCount> CylinderThicknessesMm = {
    20, 25, 30, 40, 50, 60, 70, 80, 100};

// The coolant temperatures the cylinders are made for, °C, both included.
inline constexpr double CylinderLowestTemp = -60.0;
inline constexpr double CylinderHighestTemp = 280.0;

// One inner diameter of the cylinder range and the thicknesses made for it,
// in the order of CylinderThicknessesMm.
struct CylinderRow {
    int innerDiameterMm;
    std::array<bool, CylinderThicknessCount> made;
};

// The manufacturer's range of cylinders, by inner diameter, ascending.
extern const std::array<CylinderRow, CylinderDiameterCount> CylinderGrid;

}  // namespace rezadiv
