/*
 * Fills a page through BuildReport and sends it to a printer or into a PDF file. The button
 * refills the page it is handed, while each PDF call builds a form of its own first.
 */
#include "report/ReportPrinting.h"

#include "report/PrintFailure.h"
#include "report/ReportContent.h"
#include "report/ReportFormLayout.h"

namespace rezadiv {

std::optional<QString> RepButtonClick(ReportPage& page, const CalcState& state,
                                      std::string_view regionText, PrintDialogPort& dialog) {
    BuildReport(page, state, regionText);
    // The order matters: a cancelled dialog ends the test before Print is called.
    if (dialog.Exec() != PrintChoice::Confirmed || page.Print(dialog.Printer())) {
        return std::nullopt;
    }
    return PrintFailureText(dialog.Printer());
}

bool WriteReportPdf(const CalcState& state, std::string_view regionText, const QString& path) {
    ReportPage page = MakeReportPage();
    BuildReport(page, state, regionText);
    return page.PrintToPdf(path);
}

bool WriteReportPdf(const ReportCalculation& calculation, const QString& path) {
    ReportPage page = MakeReportPage();
    BuildReport(page, calculation);
    return page.PrintToPdf(path);
}

}  // namespace rezadiv
