#include "platform/Edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace rezadiv::platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Designed boxes are lower than the style's minimum; the text keeps to
    // the frame so that it is not cut.
    setTextMargins(0, 0, 0, 0);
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
