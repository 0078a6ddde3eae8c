#pragma once

#include <array>

namespace rezadiv {

// One record of values per calculation type, indexed by field number.
inline constexpr int CalcRecordSize = 35;
using CalcRecord = std::array<double, CalcRecordSize>;

// Field numbers of the record. Lengths are in metres except the wall
// thickness, which stays in millimetres as typed.
enum Field : int {
    AirTemp = 1,
    SurfaceAlpha = 2,
    PipeDiameter = 3,
    CoolantTemp = 4,
    Thickness = 5,
    HeatLossNorm = 6,
    GivenSurfaceTemp = 7,
    WallThickness = 8,
    WaterTemp = 11,
    NoFlowHours = 16,
    GroundTemp = 17,
    GroundConductivity = 18,
    ChannelDepth = 19,
    ChannelHeight = 20,
    ChannelWidth = 21,
    ChannelAlpha = 22,
    PairDiameter = 23,
    SupplyTemp = 24,
    PairThickness = 25,
    ReturnTemp = 27,
    SupplyLoss = 29,
    ReturnLoss = 30,
    Humidity = 32,
};

}  // namespace rezadiv
