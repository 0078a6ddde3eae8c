#pragma once

#include <string_view>
#include <vector>

namespace rezadiv {

// A value a step of a method works with: its symbol, as the formula names
// it, the exact double the method used, and its unit.
struct TraceValue {
    std::string_view symbol;  // "t_m", "λ", "q_н"
    double value = 0.0;
    std::string_view unit;  // "°C", "Вт/(м·°C)"; empty for a pure number

    bool operator==(const TraceValue&) const = default;
};

// One step of a method as an expert reads it: what is found, the formula with
// its symbols in braces ("({t_w} + 40) / 2"), the values put in for them and
// the result. A step that only states a figure (a value read from a table)
// has an empty formula.
struct TraceStep {
    std::string_view caption;  // "Средняя температура слоя изоляции"
    std::string_view formula;
    std::vector<TraceValue> terms;  // the values of the formula's symbols, in order
    TraceValue result;

    bool operator==(const TraceStep&) const = default;
};

// One pass of an iteration: the values it came to, in the order of the
// iteration's columns.
struct TracePass {
    std::vector<double> values;

    bool operator==(const TracePass&) const = default;
};

// An iteration the method ran (the diameter solver, the channel's coupled
// balance): its caption, the equation it solves, its columns and its passes.
struct TraceIteration {
    std::string_view caption;
    std::string_view equation;
    std::vector<std::string_view> columns;  // "№" first, then "D, м" ...
    std::vector<TracePass> passes;

    bool operator==(const TraceIteration&) const = default;
};

// One entry of the record: a step or an iteration, in the order the method
// worked them.
struct TraceEntry {
    bool isIteration = false;
    TraceStep step;
    TraceIteration iteration;

    bool operator==(const TraceEntry&) const = default;
};

// The record of one run of a method: every step and every iteration, with
// exactly the doubles it used. A method keeps one only when asked to (a
// protocol is written); the calculation is the same either way.
struct MethodTrace {
    std::vector<TraceEntry> entries;

    bool operator==(const MethodTrace&) const = default;
};

}  // namespace rezadiv
