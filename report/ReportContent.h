#pragma once

#include <string>
#include <string_view>

#include "platform/ReportPage.h"
#include "workspace/CalcState.h"

namespace rezadiv {

// The format in which the report prints every number.
inline constexpr std::string_view ReportValueFormat = "%3.1f";

// `value` formatted by a printf-style "%[width][.precision]f" conversion, with
// the first point made a decimal comma; the same in every locale. A format of
// another form gives "".
std::string FormatReportValue(std::string_view format, double value);

// Fills every filled field of the report form for the type on the screen of
// `state`: the heading, the characteristics of the object with `regionText`
// as the region, the input rows and the results. A field that the type does
// not use gets a single space.
void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText);

}  // namespace rezadiv
