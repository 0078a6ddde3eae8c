#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// The thermal resistance per metre that keeps the standing water of a pipe
// from freezing for the given time, with the terms it is built from.
struct FreezingBalance {
    double innerDiameter;  // m
    double waterArea;      // m² per metre of pipe
    double steelArea;      // m² per metre of pipe
    double heatCapacity;   // C, of the water and the steel, W·h/(m·°C)
    double coolingTerm;    // X1
    double freezingTerm;   // X2
    double resistance;     // R, m·°C/W
};

// Factor on the time without flow that the insulation must hold out.
inline constexpr double FreezingTimeMargin = 1.15;

FreezingBalance FreezingBalanceOf(double airTemp, double pipeDiameter, double wallThicknessMm,
                                  double waterTemp, double noFlowHours);

// The terms of the balance as a protocol states them.
void TraceFreezingBalance(MethodTrace* trace, const FreezingBalance& f, double airTemp,
                          double pipeDiameter, double wallThicknessMm, double waterTemp,
                          double noFlowHours);

// Type 4: the thickness that keeps standing water from freezing in the pipe
// for the given time without flow.
MethodResult CalcFreezing(CalcRecord& record, const OptionChoices& options,
                          MethodTrace* trace = nullptr);

}  // namespace rezadiv
