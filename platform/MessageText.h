#pragma once

#include <QString>

namespace rezadiv::platform {

// The text of a message box that names what failed and then why:
// "Файл не записан." and, on the next line, the reason as a sentence of its
// own, from a capital letter ("В папке «…» нельзя создать файл: …"). The
// reasons are worded to follow other words too, so they start small; a
// reason that opens with a quoted name keeps it as it is.
QString HeadedMessage(const QString& heading, const QString& reason);

}  // namespace rezadiv::platform
