#include "platform/Memo.h"

namespace rezadiv::platform {

Memo::Memo(QWidget* parent, bool verticalScrollBar) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    // The lines are broken by hand for the page's width.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QStringList Memo::Lines() const {
    return toPlainText().split(u'\n');
}

void Memo::SetLines(const QStringList& lines) {
    setPlainText(lines.join(u'\n'));
}

}  // namespace rezadiv::platform
