/*
 * Turns a failed print into one Russian sentence by looking at the printer and the disk after the
 * event, so the reason reflects their state at that moment.
 */
#include "report/PrintFailure.h"

#include <QDir>
#include <QFileInfo>

namespace rezadiv {

namespace {

// Why a PDF file at `path` could not be written.
QString FileReason(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The checks go from the folder to the file, and the first that fits names the reason.
    if (!folder.exists()) {
        return QStringLiteral("папка «%1» не существует")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!folder.isDir()) {
        return QStringLiteral("«%1» — это файл, а не папка")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (file.isDir()) {
        return QStringLiteral("под этим именем уже есть папка");
    }
    // An existing file needs its own write permission; a new one needs the folder's.
    if (file.exists() ? !file.isWritable() : !folder.isWritable()) {
        return QStringLiteral("нет права на запись");
    }
    return QStringLiteral("файл не удалось записать");
}

}  // namespace

QString PrintFailureText(const QPrinter& printer) {
    const QString path = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt falls back to PDF output when it finds no printer, hence PDF without a file name.
        if (path.isEmpty()) {
            return QStringLiteral("Отчет не напечатан: в системе нет доступного принтера.");
        }
        // Passing both values in one call keeps a "%2" inside the path from being replaced.
        return QStringLiteral("Отчет не записан в файл «%1»: %2.")
            .arg(QDir::toNativeSeparators(path), FileReason(path));
    }
    const QString name = printer.printerName();
    if (!printer.isValid() || name.isEmpty()) {
        return QStringLiteral("Отчет не напечатан: принтер «%1» недоступен.").arg(name);
    }
    return QStringLiteral("Отчет не напечатан: принтер «%1» не принял задание.").arg(name);
}

}  // namespace rezadiv
