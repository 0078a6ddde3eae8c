#include "platform/Edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace rezadiv::platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Designed boxes are lower than the style's minimum; the text keeps to
    // the frame so that it is not cut.
    setTextMargins(0, 0, 0, 0);
}

// A box shows the part of its text around the cursor, which a new text
// leaves at its end: a long number in a narrow box would show only its last
// digits.
void Edit::SetText(const QString& text) {
    setText(text);
    home(false);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

void Edit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    emit KeyUp(event->key());
}

}  // namespace rezadiv::platform
