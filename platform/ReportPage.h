#pragma once

#include <QDate>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <vector>

#include "platform/ReportField.h"

namespace rezadiv {

// Paper and margins of a report page, margins in millimetres.
struct ReportPageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;  // left, top, right, bottom
};

// One printed page of named text fields at fixed places on the sheet.
class ReportPage {
public:
    explicit ReportPage(ReportPageSetup setup = {});

    void AddField(ReportField field);

    // Setting or reading the text of a field that the page lacks does nothing
    // and reads as an empty text.
    void SetText(const QString& name, const QString& text);
    QString Text(const QString& name) const;
    const ReportField* Field(const QString& name) const;
    const std::vector<ReportField>& Fields() const { return fields_; }
    const ReportPageSetup& Setup() const { return setup_; }

    // The title and the creator that a PDF of the page carries; the title
    // also names the print job.
    void SetDocumentInfo(const QString& title, const QString& creator);
    const QString& Title() const { return title_; }
    const QString& Creator() const { return creator_; }

    // Paints every field; the painter's origin must be the sheet's top-left corner.
    void Render(QPainter& painter, const QDate& printDate) const;

    // Sets the printer to the page's paper, orientation, margins and one copy,
    // then prints the page once with today's date. False when the printer
    // could not be started or finished.
    bool Print(QPrinter& printer) const;

    // Prints the page into a PDF file exactly as on a printer.
    bool PrintToPdf(const QString& path) const;

private:
    ReportPageSetup setup_;
    std::vector<ReportField> fields_;
    QString title_;
    QString creator_;
};

}  // namespace rezadiv
