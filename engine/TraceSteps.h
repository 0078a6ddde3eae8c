#pragma once

#include <initializer_list>

#include "engine/MethodTrace.h"
#include "engine/NormTable.h"

namespace rezadiv {

// Writing a method's steps into its trace. Every method calls these as it
// works; without a trace (the run keeps none) they do nothing, so the
// calculation costs the same either way.

// Adds a step to a trace; Trace below checks first that there is one.
void AddTraceStep(MethodTrace& trace, StepId id, TraceValue result,
                  std::initializer_list<TraceValue> terms);

// A step with its result and the values put into it. Inline, so that
// without a trace the values are not even gathered.
inline void Trace(MethodTrace* trace, StepId id, TraceValue result,
                  std::initializer_list<TraceValue> terms = {}) {
    if (trace != nullptr) {
        AddTraceStep(*trace, id, result, terms);
    }
}

// A figure read from a table at (rowKey, colKey), with the rows and columns
// it came from (SpanAt); the keys must lie inside the table.
void TraceLookup(MethodTrace* trace, StepId id, TraceValue result,
                 std::initializer_list<TraceValue> terms, const NormTable& table, double rowKey,
                 double colKey);

// Starts an iteration; its passes follow with AddTracePass. Returns the
// iteration to add them to, or nullptr without a trace.
TraceIteration* TraceIterationOf(MethodTrace* trace, IterationId id);

// One pass of an iteration: its values in the order of the columns.
void AddTracePass(TraceIteration& iteration, std::initializer_list<double> values);

// The conductivity of the cylinders at the mean temperature of the layer,
// with the piece of the material's law it falls on.
void TraceConductivity(MethodTrace* trace, double meanTemp, double lambda);

// The thickness from the outer diameter the method solved for.
void TraceThickness(MethodTrace* trace, double outerDiameter, double pipeDiameter,
                    double thickness);

}  // namespace rezadiv
