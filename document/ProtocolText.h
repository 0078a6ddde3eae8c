#pragma once

#include <string>
#include <vector>

#include "engine/MethodTrace.h"
#include "engine/ProductSelection.h"

namespace rezadiv {

// How the protocol writes the figures of a run, with a decimal comma and a
// true minus sign. A figure the method worked out carries four significant
// digits, as many as a reviewer checks by hand ("0,0398", "−1,207", "2338");
// a thickness is written to 0,1 mm; a figure as the designer gave it keeps
// six. The doubles themselves stay in the tool's --json.

// Four significant digits, trailing zeros dropped, the whole part never
// rounded away: "0,0434", "8760", "−0,5", "12346".
std::string ProtocolNumber(double value);

// A figure as given, to six significant digits: "0,10825", "123,45".
std::string GivenNumber(double value);

// Metres as millimetres to 0,1 mm, the zero kept: 0.0687234 → "68,7", 0.05 → "50,0".
std::string ProtocolMillimetres(double metres);

// A figure with its unit: "29 Вт/(м²·°C)"; the bare figure without one. A
// thickness in millimetres, "68,7 мм"; a pressure in pascals with the
// millimetres of mercury the method holds beside: "2338 Па (17,54 мм рт. ст.)".
std::string ProtocolQuantity(const TraceValue& value);

// A step as a line of the calculation: the caption, the symbol, the formula
// with its symbols, the same with the figures put in, and the result:
// "Средняя температура слоя изоляции: t_{m} = t_{w} / 2 = 150 / 2 = 75 °C".
// A figure taken as it stands states the terms it was looked up at:
// "... по таблице: q_{т} = 50 Вт/м (при d_{у} = 0,1 м; t_{w} = 150 °C)".
std::string StepLine(const TraceStep& step);

// The passes of an iteration as table rows, a figure a cell, each column with
// the digits that tell its passes apart near convergence: the pass number
// whole; diameters to 0,001 mm (to 1e-9 m in the halving, its own
// tolerance); residuals and changes to three significant digits; other
// figures to four.
std::vector<std::vector<std::string>> IterationRows(const TraceIteration& iteration);

// The figures of a cylinder's check as lines: what was found and against what.
std::vector<std::string> CheckLines(const InsulationCheck& check);

}  // namespace rezadiv
