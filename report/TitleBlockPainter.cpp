/*
 * Draws a form of cells and rules through a QPainter. PaintForm switches to tenths of a
 * millimetre, outlines each cell and lets PaintCell set its text in the font that FittingFont
 * picks for the box. The thick rules come last so that they lie over the thin outlines. Save and
 * restore bracket it all, so the caller keeps its own pen, font and transform.
 */
#include "report/TitleBlockPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include "platform/QtText.h"

namespace rezadiv::title_block {

namespace {

// The form is painted in tenths of a millimetre, fine enough for a font's
// whole pixel sizes.
constexpr double Units = 10.0;
constexpr double ThickPen = ThickLine * Units;
constexpr double ThinPen = ThinLine * Units;
constexpr double Inset = TextInset * Units;
constexpr double SmallestSize = SmallestFace * Units;

double FaceUnits(CellFace face) {
    return FaceSize(face) * Units;
}

QFont FontOfSize(double size) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Pixel sizes are whole numbers, so the fraction is cut: a size of 25.6 is set at 25.
    font.setPixelSize(static_cast<int>(size));
    return font;
}

// The largest face up to the cell's own in which the text fits the box.
QFont FittingFont(const QString& text, const QRectF& box, double size, int flags) {
    QFont font = FontOfSize(size);
    // Each pass measures the wrapped text and shrinks the face if it is too wide or too high. Once
    // the size is down to SmallestSize the loop ends, and that last face is taken unmeasured.
    while (size > SmallestSize) {
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height()) {
            break;
        }
        size *= FaceShrink;
        font = FontOfSize(size);
    }
    return font;
}

void PaintCell(QPainter& painter, const Cell& cell) {
    if (cell.text.empty()) {
        return;
    }
    const QRectF box(cell.x * Units + Inset, cell.y * Units + Inset / 3,
                     cell.width * Units - 2 * Inset, cell.height * Units - 2 * Inset / 3);
    const int flags = Qt::AlignVCenter | Qt::TextWordWrap |
                      (cell.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    const QString text = Q(cell.text);
    painter.setFont(FittingFont(text, box, FaceUnits(cell.face), flags));
    painter.drawText(box, flags, text);
}

}  // namespace

void PaintForm(QPainter& painter, const Form& form, QPointF corner, double unitsPerMm) {
    painter.save();
    painter.translate(corner);
    // At 12 painter units per millimetre the scale is 1.2, so a cell 5 mm wide is 50 units here
    // and 60 for the painter.
    painter.scale(unitsPerMm / Units, unitsPerMm / Units);
    QPen pen(Qt::black);
    pen.setWidthF(ThinPen);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const Cell& cell : form.cells) {
        painter.drawRect(QRectF(cell.x * Units, cell.y * Units, cell.width * Units,
                                cell.height * Units));
        PaintCell(painter, cell);
    }
    pen.setWidthF(ThickPen);
    // A square cap carries each rule half its width past its ends, so two rules that meet at a
    // corner leave no notch.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    for (const Rule& rule : form.rules) {
        painter.drawLine(QPointF(rule.x1 * Units, rule.y1 * Units),
                         QPointF(rule.x2 * Units, rule.y2 * Units));
    }
    painter.restore();
}

}  // namespace rezadiv::title_block
