#pragma once

#include <QPrinter>
#include <QWidget>

#include "report/PrintDialogPort.h"

namespace rezadiv {

// The system's print dialog, whose choice of printers includes printing into
// a PDF file.
class SystemPrintDialog : public PrintDialogPort {
public:
    explicit SystemPrintDialog(QWidget* parent = nullptr);

    PrintChoice Exec() override;
    QPrinter& Printer() override { return printer_; }

private:
    QWidget* parent_;
    QPrinter printer_;
};

}  // namespace rezadiv
