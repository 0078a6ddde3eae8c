/*
 * The window builds its report page as it is constructed.
 */
#include "report/Unit2.h"

#include "report/ReportFormLayout.h"

namespace rezadiv {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent), QuickRep1(MakeReportPage()) {}

}  // namespace rezadiv
