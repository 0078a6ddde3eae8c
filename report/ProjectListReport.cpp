// The printed pipe list as output: the page set-up, the printer, the PDF file.
#include "report/ProjectListReport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "document/ProjectColumns.h"
#include "platform/QtText.h"
#include "report/ListLayout.h"
#include "report/ListSheet.h"

namespace rezadiv {

QPageLayout ProjectListPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(listreport::Margin, listreport::Margin, listreport::Margin, listreport::Margin), QPageLayout::Millimeter);
}

QString ProjectListTitle() {
    return QString::fromUtf8(ProjectListTitleText);
}

bool PaintProjectList(const Project& project, QPagedPaintDevice& device, const QDate& date) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    QPen pen(Qt::black);
    // The pen is 0.15 mm wide in the device's own units, so the lines are equally thick on a
    // printer and in the PDF: at 600 dpi, about 3.5 dots.
    pen.setWidthF(device.logicalDpiY() / listreport::MillimetresPerInch * 0.15);
    painter.setPen(pen);
    const listreport::Sheet sheet(device);
    const bool painted = listreport::PaintListSheets(project, sheet, date, painter, device);
    // end stands first in the test, so the painter is closed even when the sheets failed; both
    // must succeed.
    return painter.end() && painted;
}

bool PrintProjectList(const Project& project, QPrinter& printer, const QDate& date) {
    // The page is set up before painting starts. With full page off, the origin lies at the corner
    // of the margins, not of the paper.
    printer.setFullPage(false);
    printer.setPageLayout(ProjectListPageLayout());
    printer.setDocName(ProjectListTitle());
    printer.setCreator(QStringLiteral("Rezadiv"));
    return PaintProjectList(project, printer, date);
}

// The sheets are drawn into memory only once the file can be made, and the
// file takes them whole.
WriteResult WriteProjectListPdf(const Project& project, const QString& path, const QDate& date) {
    AtomicFile file(Utf8(path));
    // A WriteResult that tests true holds a failure; an empty one means the step went well.
    if (WriteResult failure = file.Open()) {
        return failure;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The inner scope destroys the writer before the bytes are read. The resolution has to be
        // set before painting, as the pen's width is worked out from it.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ProjectListPageLayout());
        writer.setTitle(ProjectListTitle());
        writer.setCreator(QStringLiteral("Rezadiv"));
        writer.setResolution(600);
        painted = PaintProjectList(project, writer, date);
    }
    // Returns before Write and Commit, so a half drawn list is not handed to the file.
    if (!painted) {
        return WriteFailure{WriteProblem::Incomplete, Utf8(path)};
    }
    if (WriteResult failure = file.Write({pdf.constData(), static_cast<std::size_t>(pdf.size())})) {
        return failure;
    }
    return file.Commit();
}

}  // namespace rezadiv
