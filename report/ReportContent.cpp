/*
 * Puts a calculation's texts, converted to Qt strings, into the report page's fields by name, then
 * its title.
 */
#include "report/ReportContent.h"

#include "platform/QtText.h"

namespace rezadiv {

QString ProgramLine() {
    return Q(ProgramLineText());
}

void BuildReport(ReportPage& page, const ReportCalculation& calculation) {
    for (const ReportFieldText& field : ReportFieldTexts(calculation)) {
        page.SetText(Q(field.name), Q(field.text));
    }
    page.SetDocumentInfo(Q(ReportTitleText(calculation)), Q(ProgramNameText()));
}

// Goes through a ReportCalculation, so both overloads fill the page alike.
void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText) {
    BuildReport(page, ReportCalculationOf(state, regionText));
}

}  // namespace rezadiv
