/*
 * Appends a calculation's steps and iterations to its trace in the order of the calls. A lookup is
 * a plain step with its table span added, and an iteration starts empty and is filled pass by
 * pass. The functions that take the trace by pointer accept null and then record nothing.
 */
#include "engine/TraceSteps.h"

#include <optional>

#include "engine/Conductivity.h"
#include "engine/TableInterpolation.h"

namespace rezadiv {

void AddTraceStep(MethodTrace& trace, StepId id, TraceValue result,
                  std::initializer_list<TraceValue> terms) {
    TraceEntry entry;
    // The terms are copied because an initializer list's values do not outlive the call.
    entry.step = {id, std::vector<TraceValue>(terms), result};
    trace.entries.push_back(std::move(entry));
}

void TraceLookup(MethodTrace* trace, StepId id, TraceValue result,
                 std::initializer_list<TraceValue> terms, const NormTable& table, double rowKey,
                 double colKey) {
    if (trace == nullptr) {
        return;
    }
    AddTraceStep(*trace, id, result, terms);
    // The step just added is the last entry, so the span goes to it.
    trace->entries.back().span = SpanAt(table, rowKey, colKey);
}

TraceIteration* TraceIterationOf(MethodTrace* trace, IterationId id) {
    if (trace == nullptr) {
        return nullptr;
    }
    TraceEntry entry;
    entry.isIteration = true;
    entry.iteration.id = id;
    trace->entries.push_back(std::move(entry));
    // Points at the entry inside the trace, so passes added through it land there. Add them before
    // the next entry, as growing the entries may move this one.
    return &trace->entries.back().iteration;
}

void AddTracePass(TraceIteration& iteration, std::initializer_list<double> values) {
    iteration.passes.push_back({std::vector<double>(values)});
}

void TraceConductivity(MethodTrace* trace, double meanTemp, double lambda) {
    const TraceValue result{Term::Lambda, lambda};
    const std::optional<ConductivityPiece> piece = ConductivityPieceAt(meanTemp);
    // Without a piece the conductivity is recorded as flat, with the mean temperature as its sole
    // term. The value itself comes from the caller.
    if (!piece) {
        Trace(trace, StepId::ConductivityFlat, result, {{Term::MeanTemp, meanTemp}});
        return;
    }
    Trace(trace, StepId::ConductivityOnPiece, result,
          {{Term::LambdaIntercept, piece->intercept},
           {Term::LambdaSlope, piece->slope},
           {Term::MeanTemp, meanTemp},
           {Term::PieceStart, piece->from}});
}

// The thickness is recorded as given, not derived from the diameters here, so the three figures
// must agree.
void TraceThickness(MethodTrace* trace, double outerDiameter, double pipeDiameter,
                    double thickness) {
    Trace(trace, StepId::Thickness, {Term::Thickness, thickness},
          {{Term::OuterDiameter, outerDiameter}, {Term::PipeDiameter, pipeDiameter}});
}

}  // namespace rezadiv
