/*
 * Paints a filled panel with a one-pixel bevel and an optional caption, centred vertically on a
 * single line.
 */
#include "platform/Panel.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/Fonts.h"

namespace rezadiv::platform {

Panel::Panel(QWidget* parent, Bevel bevel) : QWidget(parent), bevel_(bevel) {
    // Qt then leaves out the background, so paintEvent() has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
    }
}

void Panel::SetTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, colors::ButtonFace);
    const bool raised = bevel_ == Bevel::Raised;
    // Light top and left edges make the panel look raised; swapping the two colours makes it look
    // sunken.
    painter.setPen(raised ? colors::White : colors::ButtonShadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(raised ? colors::ButtonShadow : colors::White);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (caption_.isEmpty()) {
        return;
    }
    // The caption starts right inside the bevel; designed captions bring
    // their own leading blank.
    const QFontMetrics metrics(font());
    painter.setPen(textColor_);
    // In a panel 30 high, a face 16 high with an ascent of 12 gets its baseline at 7 + 12 = 19.
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(1, baseline, caption_);
}

}  // namespace rezadiv::platform
