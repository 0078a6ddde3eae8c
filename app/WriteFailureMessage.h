#pragma once

#include <QString>

#include "document/AtomicFile.h"

namespace rezadiv {

// What the user reads when a file was not written: "Файл не записан." and
// the reason on the next line, wholly in Russian but for the path it names.
QString WriteFailureMessage(const WriteFailure& failure);

// The first line of every message about a file that was not written.
inline const QString NotWrittenHeading = QStringLiteral("Файл не записан.");

}  // namespace rezadiv
