#pragma once

#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"

namespace rezadiv {

// How every method ends. The record is the window's state: a method leaves
// in it the slots it computes, and the thickness (value 5), zero on a stop.

// Refuses the inputs before anything is computed.
MethodResult RefuseInputs(CalcRecord& record, StopReason reason);

// Stops a calculation that has started, with the values it came to so far.
MethodResult StopWith(CalcRecord& record, MethodStop stop, const MethodValues& values);
MethodResult StopWith(CalcRecord& record, StopReason reason, const MethodValues& values);

// Stops a method whose insulation layer would be hotter on average than the
// conductivity law reaches: the law's end and the layer's mean temperature, °C.
MethodResult StopAboveConductivityLaw(CalcRecord& record, double meanTemp);

// Keeps the thickness in the record and returns it.
MethodResult FinishWithThickness(CalcRecord& record, double thickness, const MethodValues& values);

// True when a thickness in metres can be stored and shown in millimetres.
bool IsShowableThickness(double thickness);

// The thickness that follows from the insulation's outer diameter, or a stop
// as infeasible when it is not a finite number of millimetres.
MethodResult FinishWithDiameter(CalcRecord& record, double outerDiameter, double pipeDiameter,
                                const MethodValues& values, MethodTrace* trace);

}  // namespace rezadiv
