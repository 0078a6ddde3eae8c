#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace rezadiv::platform {

// Writes a file so that it is either whole or as it was: the content goes into
// a temporary file beside the target, which replaces the target only once it
// is complete and flushed. `write` fills the device and returns false when it
// could not. The result is the reason of a failure, in Russian, or nothing.
std::optional<QString> SaveFileAtomically(const QString& path,
                                          const std::function<bool(QIODevice&)>& write);

// The same for a content already in memory.
std::optional<QString> SaveBytesAtomically(const QString& path, const QByteArray& bytes);

}  // namespace rezadiv::platform
