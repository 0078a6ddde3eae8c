/*
 * Appends a method's steps and iterations to its trace in the order of the calls. Results arrive
 * already computed and are recorded as given, not worked out again from the formula text. An
 * iteration is opened by TraceIterationOf and then filled through the pointer it returns.
 */
#include "engine/TraceSteps.h"

#include "engine/Conductivity.h"

namespace rezadiv {

void AddTraceStep(MethodTrace& trace, std::string_view caption, TraceValue result,
                  std::string_view formula, std::initializer_list<TraceValue> terms) {
    TraceEntry entry;
    entry.step = {caption, formula, std::vector<TraceValue>(terms), result};
    trace.entries.push_back(std::move(entry));
}

TraceIteration* TraceIterationOf(MethodTrace* trace, std::string_view caption,
                                 std::string_view equation,
                                 std::initializer_list<std::string_view> columns) {
    if (trace == nullptr) {
        return nullptr;
    }
    TraceEntry entry;
    entry.isIteration = true;
    entry.iteration.caption = caption;
    entry.iteration.equation = equation;
    entry.iteration.columns.assign(columns);
    trace->entries.push_back(std::move(entry));
    // Points at the stored entry, not the local one, so that passes land in the trace. Add them
    // before appending another entry, which may move this one.
    return &trace->entries.back().iteration;
}

void AddTracePass(TraceIteration& iteration, std::initializer_list<double> values) {
    iteration.passes.push_back({std::vector<double>(values)});
}

void TraceConductivity(MethodTrace* trace, double meanTemp, double lambda) {
    constexpr std::string_view Caption = "Теплопроводность изоляции при средней температуре слоя";
    const TraceValue result{"λ", lambda, units::Lambda};
    const std::optional<ConductivityPiece> piece = ConductivityPieceAt(meanTemp);
    // Without a piece of the law there is no formula to show, so the conductivity is recorded with
    // the mean temperature alone.
    if (!piece) {
        TraceFigure(trace, Caption, result, {{"t_m", meanTemp, units::Celsius}});
        return;
    }
    // λ_0 is the conductivity at t_0, where the piece starts, not at 0 °C.
    TraceFormula(trace, Caption, result, "{λ_0} + {k}·({t_m} − {t_0})",
                 {{"λ_0", piece->intercept, units::Lambda},
                  {"k", piece->slope, "Вт/(м·°C²)"},
                  {"t_m", meanTemp, units::Celsius},
                  {"t_0", piece->from, units::Celsius}});
}

// An outer diameter of 0.189 m on a 0.089 m pipe goes with a thickness of 0.05 m.
void TraceThickness(MethodTrace* trace, double outerDiameter, double pipeDiameter,
                    double thickness) {
    TraceFormula(trace, "Толщина изоляции", {"δ", thickness, units::Metre}, "({D} − {d}) / 2",
                 {{"D", outerDiameter, units::Metre}, {"d", pipeDiameter, units::Metre}});
}

}  // namespace rezadiv
