#pragma once

#include "engine/CalcRecord.h"
#include "engine/HeatTransfer.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

struct ChannelInputs {
    double groundTemp;          // t_gr, °C
    double groundConductivity;  // λ_gr, W/(m·°C)
    double depth;               // H, m, to the axis of the channel
    double height;              // h, m
    double width;               // b, m
    double pipeDiameter;        // d, m, both pipes
    double supplyTemp;          // t1, °C
    double returnTemp;          // t2, °C
};

// The state that the coupled iteration over the two pipes ends with.
struct ChannelSolution {
    double channelResistance;  // air to channel wall, m·°C/W
    double groundResistance;   // soil, m·°C/W
    double channelAirTemp;     // t_ch of the last iteration, °C
    double outerDiameter;      // D, m
    double supplyLoss;         // q1, W/m
    double returnLoss;         // q2, W/m
    double lossRatio;          // E after damping
    double supplyLambda;       // λ1 of the last iteration, W/(m·°C)
    double returnLambda;       // λ2 of the last iteration, W/(m·°C)
    int iterations;
    // False when an iteration left the physical domain (a loss, the loss
    // ratio or D/d at or below zero, or a value that is not a number).
    bool valid;
    // Set when the domain was left because the channel air came out warmer
    // than the return coolant, so the return pipe would take heat in.
    bool returnGainsHeat;
};

// Margin on the loss of both pipes that heats the channel air.
inline constexpr double ChannelLossMargin = 1.15;
// Room that the channel needs beside and above the insulated pipes, m.
inline constexpr double ChannelWidthAllowance = 0.3;
inline constexpr double ChannelHeightAllowance = 0.15;

// Finds the common outer diameter of the insulation at which the two pipes
// together lose `norm` W/m. With a trace, the resistances and every pass of
// the iteration go into it.
ChannelSolution SolveChannel(const ChannelInputs& in, double norm, MethodTrace* trace = nullptr);

// Type 5: the common insulation thickness of the supply and return pipes of a
// two-pipe heat network in a non-walk-through channel.
MethodResult CalcChannel(CalcRecord& record, const OptionChoices& options,
                         MethodTrace* trace = nullptr);

}  // namespace rezadiv
