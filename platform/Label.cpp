#include "platform/Label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Fonts.h"

namespace rezadiv::platform {

namespace {

// Greedy breaking at blanks: a line takes words while they fit; the blanks at
// a break are dropped, leading blanks of a paragraph are kept, and a word
// wider than the label stands alone on its line.
void WrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int width,
                   QStringList& lines) {
    qsizetype start = 0;
    while (true) {
        qsizetype fitEnd = -1;  // end of the last word that fits
        qsizetype pos = start;
        while (pos < paragraph.size() && paragraph[pos] == u' ') {
            ++pos;
        }
        while (pos < paragraph.size()) {
            qsizetype wordEnd = pos;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != u' ') {
                ++wordEnd;
            }
            const bool fits =
                metrics.horizontalAdvance(paragraph.mid(start, wordEnd - start)) <= width;
            if (!fits && fitEnd >= 0) {
                break;
            }
            fitEnd = wordEnd;
            pos = wordEnd;
            while (pos < paragraph.size() && paragraph[pos] == u' ') {
                ++pos;
            }
        }
        if (pos >= paragraph.size()) {
            lines.append(paragraph.mid(start));
            return;
        }
        lines.append(paragraph.mid(start, fitEnd - start));
        start = pos;
    }
}

}  // namespace

Label::Label(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    SetColor(colors::ButtonFace);
}

void Label::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
    }
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    update();
}

QColor Label::TextColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::SetTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QStringList Label::Lines() const {
    return BreakLines(caption_, QFontMetrics(font()), width(), wordWrap_);
}

QStringList Label::BreakLines(const QString& caption, const QFontMetrics& metrics, int width,
                              bool wordWrap) {
    QString text = caption;
    text.remove(u'\r');
    const QStringList paragraphs = text.split(u'\n');
    if (!wordWrap) {
        return paragraphs;
    }
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        WrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    painter.setPen(TextColor());
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : Lines()) {
        if (baseline - metrics.ascent() >= height()) {
            break;
        }
        const int left = (width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(left, baseline, line);
        baseline += metrics.height();
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit Click();
    }
}

void Label::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

}  // namespace rezadiv::platform
