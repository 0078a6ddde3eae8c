/*
 * Writes a file through a caller's callback and reports a failure as a Russian message. The path
 * is checked first: an empty name and a folder are refused, and an existing target that is no
 * regular file is written directly. Everything else goes through QSaveFile, where the target
 * changes only at the commit.
 */
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rezadiv::platform {

namespace {

QString Failure(const QString& path, const QString& reason) {
    // Both arguments go in at once, so a "%2" inside the path is not taken for the reason's place.
    return QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, reason);
}

// A device or a pipe cannot be replaced, only written to (and renaming over
// it would take the device away for everyone).
std::optional<QString> WriteInPlace(const QString& path,
                                    const std::function<bool(QIODevice&)>& write) {
    QFile file(path);
    // Without a buffer a failed write shows in the file's error right after the callback, not
    // first at closing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Failure(path, file.errorString());
    }
    const bool written = write(file);
    if (file.error() != QFileDevice::NoError) {
        return Failure(path, file.errorString());
    }
    if (!written) {
        return Failure(path, QStringLiteral("содержимое не удалось подготовить"));
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> SaveFileAtomically(const QString& path,
                                          const std::function<bool(QIODevice&)>& write) {
    if (path.isEmpty()) {
        return QStringLiteral("Не указано имя файла");
    }
    // QSaveFile would happily write a file named like a folder's path.
    if (QFileInfo(path).isDir()) {
        return Failure(path, QStringLiteral("это папка"));
    }
    // A target that does not exist yet goes on to QSaveFile.
    if (const QFileInfo target(path); target.exists() && !target.isFile()) {
        return WriteInPlace(path, write);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure(path, file.errorString());
    }
    // The device's error counts even when the callback reports success, and its text is preferred
    // as the more exact reason.
    if (!write(file) || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("содержимое не удалось подготовить");
        file.cancelWriting();
        return Failure(path, reason);
    }
    if (!file.commit()) {
        return Failure(path, file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> SaveBytesAtomically(const QString& path, const QByteArray& bytes) {
    // A short or failed write differs from the size; empty content writes zero bytes and succeeds.
    return SaveFileAtomically(
        path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace rezadiv::platform
