#pragma once

#include <string_view>

#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "workspace/CalcFrontend.h"
#include "workspace/CalcOutcome.h"
#include "workspace/CalcRecorder.h"
#include "workspace/CalcState.h"

namespace rezadiv {

// The calculation of a record once its inputs are in it, shared by the
// window's button (the boxes read into the record) and by the calculation
// of typed inputs (the numbers put into the record).

// Shows a method's result as the window shows a run: its warnings, then the
// thickness; a refusal of the inputs empties the result line before its
// message, a stop after the start says why before the line goes empty.
void ReplayResult(const MethodResult& result, CalcFrontend& frontend);

// Marks the type on the screen calculated and runs its method on its record
// and options; the recorder sees every message and result as the method
// raises it. Returns, and keeps as the type's last outcome, what the run
// came to: the messages, the record, the formats of its inputs and the
// cylinder proposed with its check. With a `trace`, the method writes every
// step it works there.
CalcOutcome CalculateRecord(CalcState& state, CalcRecorder& recorder, MethodTrace* trace = nullptr);

// A calculation of the type refused before its record was touched: the
// result line shows no thickness, then the refusal stops the calculation.
// The type keeps its last calculation.
CalcOutcome RefuseCalculation(int type, std::string_view refusal, CalcRecorder& recorder);

}  // namespace rezadiv
