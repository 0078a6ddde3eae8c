#pragma once

#include <string_view>

#include "calc/CalcFrontend.h"
#include "calc/CalcOutcome.h"
#include "calc/CalcRecorder.h"
#include "engine/CalcRecord.h"
#include "engine/MethodResult.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// The run of a type's method on a record that holds its inputs, whoever
// filled it: the window from its boxes, a typed calculation from numbers.

// Shows a method's result as the window shows a run: its warnings, then the
// thickness; a refusal of the inputs empties the result line before its
// message, a stop after the start says why before the line goes empty.
void ReplayResult(const MethodResult& result, CalcFrontend& frontend);

// Runs the method of the type (1 to 5; any other runs nothing) on the record
// and the options; the method writes its results into the record, and the
// recorder sees every message and result as the run shows it. Returns what
// the run came to: the messages, the record, the options and the cylinder
// proposed with its check; the formats of the inputs are the caller's to
// add. With a `trace`, the method writes every step it works there.
CalcOutcome RunRecord(int type, CalcRecord& record, const OptionChoices& options,
                      CalcRecorder& recorder, MethodTrace* trace = nullptr);

// A calculation of the type refused before its record was touched: the
// result line shows no thickness, then the refusal stops the calculation.
CalcOutcome RefuseCalculation(int type, std::string_view refusal, CalcRecorder& recorder);

}  // namespace rezadiv
