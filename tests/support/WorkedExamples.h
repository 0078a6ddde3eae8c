#pragma once

#include <vector>

#include "engine/CalcRecord.h"
#include "support/MethodRunner.h"

namespace rezadiv::testing {

// The inputs of the worked example of each method, as its tests run them.

// A pipe of 108 mm at 150 °C in air of 5 °C (the norms, outdoors).
inline const std::vector<FieldValue> NormsExample{
    {AirTemp, 5.0}, {PipeDiameter, 0.108}, {CoolantTemp, 150.0}};

// Water at 5 °C in air of 20 °C and 60 %.
inline const std::vector<FieldValue> CondensationExample{
    {AirTemp, 20.0}, {Humidity, 60.0}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}};

// Coolant at 150 °C whose surface may reach 45 °C in air of 20 °C.
inline const std::vector<FieldValue> SurfaceTempExample{
    {AirTemp, 20.0}, {CoolantTemp, 150.0}, {GivenSurfaceTemp, 45.0}, {PipeDiameter, 0.108}};

// Water at 20 °C standing 20 hours in air of -20 °C.
inline const std::vector<FieldValue> FreezingExample{{AirTemp, -20.0},
                                                     {PipeDiameter, 0.108},
                                                     {WallThickness, 5.0},
                                                     {WaterTemp, 20.0},
                                                     {NoFlowHours, 20.0}};

// The channel of the start screen.
inline const std::vector<FieldValue> ChannelExample{
    {GroundTemp, 5.0},     {GroundConductivity, 1.8}, {ChannelDepth, 2.0}, {ChannelHeight, 0.555},
    {ChannelWidth, 0.555}, {PairDiameter, 0.108},     {SupplyTemp, 65.0},  {ReturnTemp, 50.0}};

}  // namespace rezadiv::testing
