#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "platform/ReportPage.h"
#include "report/PrintDialogPort.h"
#include "report/ReportContent.h"
#include "screen/CalcState.h"

namespace rezadiv {

// The print-report command: fills `page` for the type on the screen, asks
// `dialog`, and once confirmed prints the page once on the chosen printer.
// A cancelled dialog prints nothing. Returns what to tell the user when the
// page could not be printed (PrintFailureText), and nothing otherwise.
std::optional<QString> RepButtonClick(ReportPage& page, const CalcState& state,
                                      std::string_view regionText, PrintDialogPort& dialog);

// Writes the report of the type on the screen of `state` into a PDF file at
// `path`: the same page as printed. False when the file could not be written.
// Needs a running QGuiApplication.
bool WriteReportPdf(const CalcState& state, std::string_view regionText, const QString& path);

// The same for one calculation as its report prints it.
bool WriteReportPdf(const ReportCalculation& calculation, const QString& path);

}  // namespace rezadiv
