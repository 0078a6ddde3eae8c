/*
 * Keeps the text apart from its visibility, so that hiding empties the tool tip but not the stored
 * text.
 */
#include "platform/Hint.h"

#include <QWidget>

namespace rezadiv::platform {

void Hint::SetText(QWidget& owner, const QString& text) {
    text_ = text;
    Apply(owner);
}

void Hint::SetShown(QWidget& owner, bool shown) {
    shown_ = shown;
    Apply(owner);
}

void Hint::Apply(QWidget& owner) const {
    owner.setToolTip(shown_ ? text_ : QString());
}

}  // namespace rezadiv::platform
