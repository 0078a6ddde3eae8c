#pragma once

#include <QPrinter>
#include <QString>

#include "report/PrintDialogPort.h"

namespace rezadiv::testing {

// The user's answer to the print dialog, given in advance; the chosen
// printer writes a PDF file.
class ScriptedPrintDialog : public PrintDialogPort {
public:
    ScriptedPrintDialog(PrintChoice choice, const QString& path)
        : choice_(choice), printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }

    PrintChoice Exec() override {
        ++shown;
        return choice_;
    }
    QPrinter& Printer() override { return printer_; }

    int shown = 0;

private:
    PrintChoice choice_;
    QPrinter printer_;
};

}  // namespace rezadiv::testing
