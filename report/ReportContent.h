#pragma once

#include <string>
#include <string_view>

#include "calc/CalcFrontend.h"
#include "calc/CalcOutcome.h"
#include "calc/Calculation.h"
#include "platform/ReportPage.h"
#include "screen/CalcState.h"

namespace rezadiv {

// How the report prints a number: at least `width` characters, padded on
// the left, with `decimals` digits after the comma.
struct ReportNumberFormat {
    int width = 0;
    int decimals = 0;
};

// The format in which the report prints every number.
inline constexpr ReportNumberFormat ReportValueFormat{3, 1};

// `value` in the format, with a decimal comma; the same in every locale.
std::string FormatReportValue(ReportNumberFormat format, double value);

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

// A calculation of typed inputs as the window would print it after the same
// run: a type whose values were refused prints no run, and the region is the
// one the type read.
ReportCalculation ReportCalculationOf(const CalcRun& run);

// Fills every filled field of the report form for one calculation: the
// heading, the characteristics of the object, the input rows and the
// results; below the closing rule the proposed cylinder, the messages of the
// run and the program line. A field that the type does not use gets a single
// space. The page's title and creator name the calculation and the program.
void BuildReport(ReportPage& page, const ReportCalculation& calculation);

// The report of the type on the screen of `state`, `regionText` as the region.
void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText);

}  // namespace rezadiv
