#pragma once

#include <QPrinter>
#include <QString>

#include <memory>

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

// Puts a dialog that gives this answer where a window keeps its print dialog.
inline ScriptedPrintDialog& AnswerPrintDialog(std::unique_ptr<PrintDialogPort>& slot,
                                              PrintChoice choice, const QString& path) {
    auto dialog = std::make_unique<ScriptedPrintDialog>(choice, path);
    ScriptedPrintDialog& answer = *dialog;
    slot = std::move(dialog);
    return answer;
}

}  // namespace rezadiv::testing
