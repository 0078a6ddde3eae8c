/*
 * Breaks, measures and paints text through one shared routine, LayOut, so that a text is drawn
 * with the same line breaks it was measured with. LayOut works in device pixels, while its callers
 * speak millimetres and convert by scale_. Fonts are resolved against the same device, which keeps
 * point sizes in step with that scale.
 */
#include "report/ListSheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextOption>

namespace rezadiv::listreport {

// The table is indexed by Face, so its entries must stay in the enum's order: Face::Title is 4,
// the fifth entry, 12 points bold.
QFont FontOf(Face face) {
    struct Design {
        double points;
        bool bold;
    };
    constexpr Design designs[] = {{7.5, false}, {7.5, true}, {10, false}, {10, true}, {12, true}};
    const Design& d = designs[static_cast<int>(face)];
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Lines break where the face's design widths say, at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(d.points);
    font.setBold(d.bold);
    return font;
}

double Sheet::TextHeight(const QString& text, Face face, double width) const {
    if (text.isEmpty()) {
        // An empty cell takes one line, so a row of empty cells keeps its height.
        return LineHeight(face);
    }
    QTextLayout layout(Lines(text), FontOf(face), &device_);
    return LayOut(layout, width, Qt::AlignLeft) / scale_;
}

double Sheet::LineHeight(Face face) const {
    return QFontMetricsF(FontOf(face), &device_).height() / scale_;
}

QString Sheet::AtMostLines(const QString& text, Face face, double width, int maxLines) const {
    QTextLayout layout(Lines(text), FontOf(face), &device_);
    LayOut(layout, width, Qt::AlignLeft);
    if (layout.lineCount() <= maxLines) {
        return text;
    }
    const QTextLine last = layout.lineAt(maxLines - 1);
    const QFontMetricsF metrics(FontOf(face), &device_);
    // The last line kept takes the rest of the text, cut to the line's width.
    return text.left(last.textStart()) +
           metrics.elidedText(text.mid(last.textStart()), Qt::ElideRight, width * scale_);
}

// Only the box's corner and width count; a text taller than the box runs on below it.
void Sheet::Text(QPainter& painter, const QRectF& mm, const QString& text, Face face,
                 Qt::Alignment alignment) const {
    QTextLayout layout(Lines(text), FontOf(face), &device_);
    LayOut(layout, mm.width(), alignment);
    layout.draw(&painter, Rect(mm.x(), mm.y(), 0, 0).topLeft());
}

double Sheet::LayOut(QTextLayout& layout, double width, Qt::Alignment alignment) const {
    // Alignment shifts lines without changing where they break, so heights measured left-aligned
    // hold for right-aligned text too.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    // A long mark without blanks still breaks rather than runs out of its cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so its height can be read only afterwards.
        line.setLineWidth(width * scale_);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace rezadiv::listreport
