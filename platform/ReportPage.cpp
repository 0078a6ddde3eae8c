/*
 * Holds a page's fields in the order they were added and paints them in that order, so a later
 * field lies over an earlier one. Printer and PDF output share one path: the printer is set up,
 * the painter is moved to the sheet's corner, then the fields are drawn. Texts are looked up by
 * field name.
 */
#include "platform/ReportPage.h"

#include <algorithm>

#include "platform/ReportFieldPainter.h"

namespace rezadiv {

namespace {

// One search serves both const and mutable access. Of fields with the same name the first added is
// found. The pointer aims into the vector, so AddField may invalidate it.
template <typename Fields>
auto FindIn(Fields& fields, const QString& name) -> decltype(&fields.front()) {
    const auto it =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

void ApplySetup(QPrinter& printer, const ReportPageSetup& setup) {
    // Puts the painter's origin at the margins, which the shift in Print relies on.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(setup.paper), setup.orientation, setup.margins,
                                      QPageLayout::Millimeter));
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPaperSource(QPrinter::Auto);
}

}  // namespace

ReportPage::ReportPage(ReportPageSetup setup) : setup_(setup) {}

void ReportPage::AddField(ReportField field) {
    fields_.push_back(std::move(field));
}

const ReportField* ReportPage::Field(const QString& name) const {
    return FindIn(fields_, name);
}

void ReportPage::SetText(const QString& name, const QString& text) {
    if (ReportField* field = FindIn(fields_, name)) {
        field->text = text;
    }
}

QString ReportPage::Text(const QString& name) const {
    const ReportField* field = Field(name);
    return field ? field->text : QString();
}

void ReportPage::Render(QPainter& painter, const QDate& printDate) const {
    for (const ReportField& field : fields_) {
        PaintReportField(painter, field, printDate);
    }
}

void ReportPage::SetDocumentInfo(const QString& title, const QString& creator) {
    title_ = title;
    creator_ = creator;
}

bool ReportPage::Print(QPrinter& printer) const {
    // Must come before the painter begins, since a running print job no longer takes these
    // settings.
    ApplySetup(printer, setup_);
    printer.setDocName(title_);
    printer.setCreator(creator_);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The printer's origin lies at the margins, while the fields count from
    // the sheet's corner.
    const QRect paintRect = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 1200 dpi a left margin of 10 mm is about 472 pixels, so the origin moves that far left.
    painter.translate(-QPointF(paintRect.topLeft()));
    Render(painter, QDate::currentDate());
    return painter.end();
}

bool ReportPage::PrintToPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return Print(printer);
}

}  // namespace rezadiv
