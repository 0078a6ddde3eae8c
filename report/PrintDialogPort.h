#pragma once

#include <QPrinter>

namespace rezadiv {

enum class PrintChoice { Confirmed, Cancelled };

// The confirmation step before the report is printed: the system's print
// dialog in the program, a stand-in in the tests.
class PrintDialogPort {
public:
    virtual ~PrintDialogPort() = default;

    // Asks the user and waits for the answer.
    virtual PrintChoice Exec() = 0;
    // The printer that the user chose; valid once Exec has confirmed.
    virtual QPrinter& Printer() = 0;
};

}  // namespace rezadiv
