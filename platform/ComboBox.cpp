#include "platform/ComboBox.h"

#include <QWheelEvent>

namespace rezadiv::platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // The toolkit's lists take the focus from the wheel, and would then turn.
    setFocusPolicy(Qt::StrongFocus);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace rezadiv::platform
