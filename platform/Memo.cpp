/*
 * Sets up a read-only, frameless text page and gives access to its text as lines and to its
 * colours through the palette.
 */
#include "platform/Memo.h"

#include <QPalette>

namespace rezadiv::platform {

Memo::Memo(QWidget* parent, bool verticalScrollBar) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QStringList Memo::Lines() const {
    // An empty page gives a list with one empty string, not an empty list.
    return toPlainText().split(u'\n');
}

void Memo::SetLines(const QStringList& lines) {
    SetText(lines.join(u'\n'));
}

void Memo::SetText(const QString& text) {
    document()->setPlainText(text);
}

void Memo::SetColor(const QColor& color) {
    // Changing a copy of the current palette keeps the colours set earlier.
    QPalette fill = palette();
    fill.setColor(QPalette::Base, color);
    setPalette(fill);
}

void Memo::SetTextColor(const QColor& color) {
    QPalette text = palette();
    text.setColor(QPalette::Text, color);
    setPalette(text);
}

}  // namespace rezadiv::platform
