#pragma once

#include <QPrinter>
#include <QString>

namespace rezadiv {

// What the user reads when the report could not be printed on `printer`, in
// Russian, naming the reason as far as the printer or the file system tells
// it: a file that cannot be written, or a printer that is not there.
QString PrintFailureText(const QPrinter& printer);

}  // namespace rezadiv
