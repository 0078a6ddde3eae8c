#pragma once

#include "calc/CalcOutcome.h"
#include "calc/CalcRecorder.h"
#include "calc/RecordRun.h"
#include "engine/MethodTrace.h"
#include "screen/CalcState.h"

namespace rezadiv {

// The calculation of the window's record once its boxes are read into it.

// Marks the type on the screen calculated and runs its method on its record
// and options; the recorder sees every message and result as the method
// raises it. Returns, and keeps as the type's last outcome, what the run
// came to: the messages, the record, the formats of its inputs and the
// cylinder proposed with its check. With a `trace`, the method writes every
// step it works there.
CalcOutcome CalculateRecord(CalcState& state, CalcRecorder& recorder, MethodTrace* trace = nullptr);

}  // namespace rezadiv
