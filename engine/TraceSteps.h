#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/MethodTrace.h"

namespace rezadiv {

// Writing a method's steps into its trace. Every method calls these as it
// works; without a trace (the run keeps none) they do nothing, so the
// calculation costs the same either way.

// Units the steps state their values in.
namespace units {
inline constexpr std::string_view Celsius = "°C";
inline constexpr std::string_view Metre = "м";
inline constexpr std::string_view Millimetre = "мм";
inline constexpr std::string_view Hour = "ч";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view WattPerMetre = "Вт/м";
inline constexpr std::string_view Alpha = "Вт/(м²·°C)";
inline constexpr std::string_view Lambda = "Вт/(м·°C)";
inline constexpr std::string_view Resistance = "м·°C/Вт";
inline constexpr std::string_view Pressure = "мм рт. ст.";
inline constexpr std::string_view SquareMetre = "м²";
inline constexpr std::string_view HeatCapacity = "Вт·ч/(м·°C)";
}  // namespace units

// Adds a step to a trace; the calls below check first that there is one.
void AddTraceStep(MethodTrace& trace, std::string_view caption, TraceValue result,
                  std::string_view formula, std::initializer_list<TraceValue> terms);

// A step that follows from a formula over the values put in. Inline, so that
// without a trace the values are not even gathered.
inline void TraceFormula(MethodTrace* trace, std::string_view caption, TraceValue result,
                         std::string_view formula, std::initializer_list<TraceValue> terms) {
    if (trace != nullptr) {
        AddTraceStep(*trace, caption, result, formula, terms);
    }
}

// A value taken as it stands: from a table of the code, a constant of the
// material, or the value of a lookup at the terms given.
inline void TraceFigure(MethodTrace* trace, std::string_view caption, TraceValue result,
                        std::initializer_list<TraceValue> terms = {}) {
    if (trace != nullptr) {
        AddTraceStep(*trace, caption, result, {}, terms);
    }
}

// Starts an iteration; its passes follow with AddTracePass. Returns the
// iteration to add them to, or nullptr without a trace.
TraceIteration* TraceIterationOf(MethodTrace* trace, std::string_view caption,
                                 std::string_view equation,
                                 std::initializer_list<std::string_view> columns);

// One pass of an iteration: its values in the order of the columns.
void AddTracePass(TraceIteration& iteration, std::initializer_list<double> values);

// The conductivity of the cylinders at the mean temperature of the layer,
// with the piece of the material's law it falls on.
void TraceConductivity(MethodTrace* trace, double meanTemp, double lambda);

// The thickness from the outer diameter the method solved for.
void TraceThickness(MethodTrace* trace, double outerDiameter, double pipeDiameter,
                    double thickness);

}  // namespace rezadiv
