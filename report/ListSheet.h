#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include "document/TitleBlockForm.h"

// The sheet of the printed pipe list: its geometry in millimetres, its
// faces, and the measurer that breaks and paints texts on a device of any
// resolution in the same millimetres.

namespace rezadiv::listreport {

// Millimetres on the sheet; the painter's origin is the corner of the margins.
constexpr double Margin = title_block::ListMargin;
constexpr double BodyWidth = 297.0 - 2 * Margin;
constexpr double BodyBottom = 210.0 - 2 * Margin;
// The band at the top of every sheet: title and sheet number, object and
// date; at a building site, the site under them.
constexpr double SheetHeaderHeight = 16.0;
constexpr double HeaderLineGap = 1.5;
constexpr double Padding = 0.8;
constexpr double SummaryGap = 6.0;
constexpr double SignatureGap = 10.0;
constexpr double SignatureLine = 8.0;
// Between the body's last row and the title block at the sheet's foot.
constexpr double TitleBlockGap = title_block::BodyGap;
constexpr double MillimetresPerInch = 25.4;

// The faces of the list: the table's cells, the text around it, the title.
enum class Face { Cell, CellBold, Text, TextBold, Title };

QFont FontOf(Face face);

// Measures and paints in millimetres on a device of any resolution.
class Sheet {
public:
    explicit Sheet(QPaintDevice& device)
        : device_(device), scale_(device.logicalDpiY() / MillimetresPerInch) {}

    QRectF Rect(double x, double y, double w, double h) const {
        return {x * scale_, y * scale_, w * scale_, h * scale_};
    }

    // The height of a text broken into lines of at most `width`.
    double TextHeight(const QString& text, Face face, double width) const;

    double LineHeight(Face face) const;

    // The text as broken into lines of at most `width`, but no more than
    // `maxLines` of them: past that the last line ends with "…".
    QString AtMostLines(const QString& text, Face face, double width, int maxLines) const;

    // Paints a text from the top of its box, broken as TextHeight measures it.
    void Text(QPainter& painter, const QRectF& mm, const QString& text, Face face,
              Qt::Alignment alignment) const;

    void Box(QPainter& painter, double x, double y, double w, double h) const {
        painter.drawRect(Rect(x, y, w, h));
    }

private:
    static QString Lines(QString text) { return text.replace('\n', QChar::LineSeparator); }

    // Breaks the text into lines of the width, one under the other; returns
    // their height in device pixels.
    double LayOut(QTextLayout& layout, double width, Qt::Alignment alignment) const;

    QPaintDevice& device_;
    double scale_;  // device pixels per millimetre
};

}  // namespace rezadiv::listreport
