#pragma once

#include <QString>
#include <string_view>

#include "platform/ReportPage.h"
#include "screen/CalcState.h"
#include "screen/ReportSheet.h"

namespace rezadiv {

// The program, its version and the code it calculates by, as the report's last line.
QString ProgramLine();

// Fills every filled field of the report form for one calculation
// (ReportFieldTexts): the heading, the characteristics of the object, the
// input rows and the results; below the closing rule the proposed cylinder,
// the messages of the run and the program line. The page's title and creator
// name the calculation and the program.
void BuildReport(ReportPage& page, const ReportCalculation& calculation);

// The report of the type on the screen of `state`, `regionText` as the region.
void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText);

}  // namespace rezadiv
