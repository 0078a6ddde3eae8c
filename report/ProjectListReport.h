#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>

#include "document/AtomicFile.h"
#include "document/Project.h"

class QPagedPaintDevice;
class QPrinter;

namespace rezadiv {

// The printed pipe list of an object: A4 landscape, as many sheets as the
// rows take, each with the object, the date and "Лист N из M" at the top;
// the table of pipes, the cylinders to order by size, and the lines of the
// designer and the checker at the end.

// A4 landscape with the list's margins.
QPageLayout ProjectListPageLayout();

// The title the printed list carries, also as the PDF's title.
QString ProjectListTitle();

// Paints every sheet onto a device already set to the list's page layout.
// False when the device could not be painted on.
bool PaintProjectList(const Project& project, QPagedPaintDevice& device, const QDate& date);

// Sets the printer to the list's page layout and prints every sheet.
bool PrintProjectList(const Project& project, QPrinter& printer, const QDate& date);

// Writes the list into a PDF file, whole or not at all; what failed, or
// nothing. Needs a running QGuiApplication.
WriteResult WriteProjectListPdf(const Project& project, const QString& path,
                                const QDate& date = QDate::currentDate());

}  // namespace rezadiv
