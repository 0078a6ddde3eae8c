#pragma once

#include <string>
#include <string_view>

#include "workspace/CalcFrontend.h"
#include "platform/ReportPage.h"
#include "workspace/CalcOutcome.h"
#include "workspace/CalcState.h"

namespace rezadiv {

// The format in which the report prints every number.
inline constexpr std::string_view ReportValueFormat = "%3.1f";

// `value` formatted by a printf-style "%[width][.precision]f" conversion, with
// the first point made a decimal comma; the same in every locale. A format of
// another form gives "".
std::string FormatReportValue(std::string_view format, double value);

// The program, its version and the code it calculates by, as the report's last line.
QString ProgramLine();

// One calculation as its report prints it: the type, its options and the
// region as they are set when printing, and what its last run came to (the
// record, the messages and the proposed cylinder; type 0 when none ran).
struct ReportCalculation {
    int type = 0;
    OptionChoices options;
    std::string regionText;
    CalcOutcome outcome;
    // The building site and the air it gave, when a site is chosen.
    std::string siteLine;
};

// The calculation of the type on the screen of `state`, with its record.
ReportCalculation ReportCalculationOf(const CalcState& state, std::string_view regionText);

// Fills every filled field of the report form for one calculation: the
// heading, the characteristics of the object, the input rows and the
// results; below the closing rule the proposed cylinder, the messages of the
// run and the program line. A field that the type does not use gets a single
// space. The page's title and creator name the calculation and the program.
void BuildReport(ReportPage& page, const ReportCalculation& calculation);

// The report of the type on the screen of `state`, `regionText` as the region.
void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText);

}  // namespace rezadiv
