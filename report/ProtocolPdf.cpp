#include "report/ProtocolPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextLayout>

#include "report/ProtocolPage.h"
#include "report/TitleBlockPainter.h"

namespace rezadiv {

namespace {

namespace page = protocol_page;
using page::Pixels;

// Well under any glyph's distance from the edge of its line.
constexpr double SliceInset = 0.25;

// What the header and the footer are set in.
QFont BandFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(9);
    return font;
}

// Paints in the document's pixels, 1/96 inch, from the corner of the margins.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, ProtocolDocument& protocol)
        : painter_(painter), protocol_(protocol), font_(BandFont()) {}

    void Header() const {
        const double width = Pixels(page::BodyWidth);
        const QFontMetricsF metrics(font_, &protocol_.LayoutDevice());
        // The date keeps its place whatever the length of the object's name.
        const QString object = metrics.elidedText(protocol_.Object(), Qt::ElideRight, width * 0.75);
        Line(object, 0, Qt::AlignLeft);
        Line(protocol_.Date(), 0, Qt::AlignRight);
        const double rule = metrics.height() + Pixels(1);
        painter_.drawLine(QPointF(0, rule), QPointF(width, rule));
    }

    void Body(int sheet) const {
        const double width = Pixels(page::BodyWidth);
        const double height = protocol_.Document().pageSize().height();
        const QRectF slice(0, sheet * height, width, height);
        painter_.save();
        painter_.translate(0, Pixels(page::HeaderHeight) - slice.top());
        painter_.setClipRect(slice);
        // The layout draws every line that touches the area it is given, and
        // the PDF keeps a clipped line's text: a line that starts at the
        // sheet's end belongs to the next sheet alone, one that ends at its
        // top to the sheet before.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice.adjusted(0, SliceInset, 0, -SliceInset);
        protocol_.Document().documentLayout()->draw(&painter_, context);
        painter_.restore();
    }

    // The frame and, at its foot, the title block of the sheet, which
    // counts the sheets.
    void Frame(int sheet, int sheets) const {
        const title_block::Form form = title_block::FormOf(protocol_.TitleBlock(), sheet + 1, sheets);
        const double right = page::Width - page::Margin.left - page::FrameMargin;
        const double top = page::FrameMargin - page::Margin.top;
        const double bottom = page::BlockTop(form.height) + form.height;
        painter_.save();
        QPen pen(Qt::black);
        pen.setWidthF(Pixels(0.5));
        painter_.setPen(pen);
        painter_.drawRect(QRectF(0, Pixels(top), Pixels(right), Pixels(bottom - top)));
        painter_.restore();
        title_block::PaintForm(painter_, form,
                               QPointF(Pixels(right - title_block::Width),
                                       Pixels(page::BlockTop(form.height))),
                               Pixels(1.0));
    }

private:
    // One line across the body's width from `top`, without breaking.
    void Line(const QString& text, double top, Qt::Alignment alignment) const {
        QTextLayout layout(text, font_, &protocol_.LayoutDevice());
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(Pixels(page::BodyWidth));
        layout.endLayout();
        layout.draw(&painter_, QPointF(0, top));
    }

    QPainter& painter_;
    ProtocolDocument& protocol_;
    QFont font_;
};

QPageLayout ProtocolPageLayout() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(page::Margin.left, page::Margin.top, page::Margin.right, page::Margin.bottom),
        QPageLayout::Millimeter);
}

}  // namespace

bool PaintProtocolPdf(ProtocolDocument& protocol, QPdfWriter& writer) {
    writer.setPageLayout(ProtocolPageLayout());
    writer.setTitle(protocol.Title());
    writer.setCreator(QStringLiteral("Rezadiv"));
    const int sheets = protocol.PageCount();
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    painter.scale(writer.resolution() / page::LayoutDpi, writer.resolution() / page::LayoutDpi);
    QPen rule(Qt::black);
    rule.setWidthF(Pixels(0.2));
    painter.setPen(rule);
    const SheetPainter sheet(painter, protocol);
    for (int s = 0; s < sheets; ++s) {
        if (s > 0 && !writer.newPage()) {
            return false;
        }
        sheet.Header();
        sheet.Body(s);
        sheet.Frame(s, sheets);
    }
    return painter.end();
}

}  // namespace rezadiv
