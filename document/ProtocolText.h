#pragma once

#include <string>
#include <vector>

#include "engine/MethodTrace.h"
#include "engine/ProductSelection.h"

namespace rezadiv {

// How the protocol writes the figures of a run. Every figure has six
// significant digits at most, a decimal comma and a true minus sign, so that
// a reviewer can follow the calculation and a reader can hold each figure to
// the double the method used: "0,041", "58,5641", "−23".

// Six significant digits, trailing zeros dropped: "0,0434", "8760", "−0,5".
std::string ProtocolNumber(double value);

// A figure with its unit: "29 Вт/(м²·°C)"; the bare figure without one.
std::string ProtocolQuantity(const TraceValue& value);

// A step as a line of the calculation: the caption, the symbol, the formula
// with its symbols, the same with the figures put in, and the result:
// "Средняя температура слоя изоляции: t_m = t_w / 2 = 150 / 2 = 75 °C".
// A figure taken as it stands states the terms it was looked up at:
// "... по таблице: q_т = 50 Вт/м (d_у = 0,1 м; t_w = 150 °C)".
std::string StepLine(const TraceStep& step);

// The passes of an iteration as table rows, a figure a cell; the pass number
// as a whole number.
std::vector<std::vector<std::string>> IterationRows(const TraceIteration& iteration);

// The figures of a cylinder's check as lines: what was found and against what.
std::vector<std::string> CheckLines(const InsulationCheck& check);

}  // namespace rezadiv
