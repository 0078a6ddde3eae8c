/*
 * Breaks a caption into lines, centres and paints them, and turns mouse input into signals.
 * MeasureLines() splits the text into paragraphs and WrapParagraph() breaks these at blanks;
 * Layout() turns the measured widths into left edges and caches them. Painting and Lines() both
 * read that cache, so a change of caption, wrapping, face or width must clear layoutValid_, while
 * a change of colour needs only a repaint.
 */
#include "platform/Label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Fonts.h"

namespace rezadiv::platform {

namespace {

struct MeasuredLine {
    QString text;
    int width;
};

// Greedy breaking at blanks: a line takes words while they fit; the blanks at
// a break are dropped, leading blanks of a paragraph are kept, and a word
// wider than the label stands alone on its line. Shaping text is the costly
// part of drawing a caption, so each word is measured once and a line's
// width is the sum of its words and blanks.
void WrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int width,
                   std::vector<MeasuredLine>& lines) {
    const int blank = metrics.horizontalAdvance(u' ');
    const auto skipBlanks = [&](qsizetype pos) {
        while (pos < paragraph.size() && paragraph[pos] == u' ') {
            ++pos;
        }
        return pos;
    };
    qsizetype start = 0;
    qsizetype pos = skipBlanks(0);
    int lineWidth = static_cast<int>(pos) * blank;  // leading blanks of the paragraph
    qsizetype fitEnd = -1;                          // end of the last word on the line
    while (pos < paragraph.size()) {
        qsizetype wordEnd = pos;
        while (wordEnd < paragraph.size() && paragraph[wordEnd] != u' ') {
            ++wordEnd;
        }
        // Blanks count only between two words on the same line. With blanks 5 wide and a limit of
        // 50, words of 30 and 20 would need 55, so the second starts a new line; another word of
        // 20 after two blanks then makes exactly 50 and still fits.
        const int gap = fitEnd < 0 ? 0 : static_cast<int>(pos - fitEnd) * blank;
        const int word = metrics.horizontalAdvance(paragraph.mid(pos, wordEnd - pos));
        // A negative fitEnd means that the line has no word yet, so the first word is placed
        // whatever its width.
        if (fitEnd >= 0 && lineWidth + gap + word > width) {
            lines.push_back({paragraph.mid(start, fitEnd - start), lineWidth});
            start = pos;
            lineWidth = word;
        } else {
            lineWidth += gap + word;
        }
        fitEnd = wordEnd;
        pos = skipBlanks(wordEnd);
    }
    // The last line keeps its trailing blanks, so their width is added here. In a paragraph of
    // blanks alone fitEnd is still -1 and lineWidth already counts them. An empty paragraph gives
    // one empty line, which keeps its row.
    const qsizetype trailing = fitEnd < 0 ? 0 : paragraph.size() - fitEnd;
    lines.push_back({paragraph.mid(start), lineWidth + static_cast<int>(trailing) * blank});
}

std::vector<MeasuredLine> MeasureLines(const QString& caption, const QFontMetrics& metrics,
                                       int width, bool wordWrap) {
    QString text = caption;
    text.remove(u'\r');
    std::vector<MeasuredLine> lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (wordWrap) {
            WrapParagraph(paragraph, metrics, width, lines);
        } else {
            lines.push_back({paragraph, metrics.horizontalAdvance(paragraph)});
        }
    }
    return lines;
}

}  // namespace

Label::Label(QWidget* parent) : QWidget(parent), color_(colors::ButtonFace) {
    setMouseTracking(true);
}

void Label::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        Relayout();
    }
}

void Label::Relayout() {
    layoutValid_ = false;
    update();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    Relayout();
}

void Label::SetTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Label::SetColor(const QColor& color) {
    color_ = color;
    update();
}

QStringList Label::Lines() const {
    QStringList lines;
    for (const PlacedLine& line : Layout()) {
        lines.append(line.text);
    }
    return lines;
}

QStringList Label::BreakLines(const QString& caption, const QFontMetrics& metrics, int width,
                              bool wordWrap) {
    QStringList lines;
    for (MeasuredLine& line : MeasureLines(caption, metrics, width, wordWrap)) {
        lines.append(std::move(line.text));
    }
    return lines;
}

const std::vector<Label::PlacedLine>& Label::Layout() const {
    if (!layoutValid_) {
        layout_.clear();
        for (MeasuredLine& line :
             MeasureLines(caption_, QFontMetrics(font()), width(), wordWrap_)) {
            layout_.push_back({std::move(line.text), (width() - line.width) / 2});
        }
        layoutValid_ = true;
    }
    return layout_;
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutValid_ = false;
    }
    QWidget::changeEvent(event);
}

void Label::resizeEvent(QResizeEvent* event) {
    layoutValid_ = false;
    QWidget::resizeEvent(event);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) {
        painter.fillRect(rect(), color_);
    }
    painter.setPen(textColor_);
    const QFontMetrics metrics(font());
    int top = 0;
    for (const PlacedLine& line : Layout()) {
        // A line that starts above the bottom edge is still drawn and gets clipped; those after it
        // would be invisible.
        if (top >= height()) {
            break;
        }
        // drawText() takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(line.left, top + metrics.ascent(), line.text);
        top += metrics.height();
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on the release of any button, so each click needs a left press of its own on the
    // label.
    pressed_ = false;
    if (click) {
        emit Click();
    }
}

void Label::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

}  // namespace rezadiv::platform
