/*
 * Runs the print dialog on the member printer, so that the settings confirmed there are the ones
 * Printer() hands out.
 */
#include "report/SystemPrintDialog.h"

#include <QPrintDialog>

namespace rezadiv {

SystemPrintDialog::SystemPrintDialog(QWidget* parent)
    : parent_(parent), printer_(QPrinter::HighResolution) {}

PrintChoice SystemPrintDialog::Exec() {
    QPrintDialog dialog(&printer_, parent_);
    return dialog.exec() == QDialog::Accepted ? PrintChoice::Confirmed : PrintChoice::Cancelled;
}

}  // namespace rezadiv
