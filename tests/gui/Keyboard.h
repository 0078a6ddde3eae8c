#pragma once

#include <QString>
#include <QWidget>

namespace rezadiv::testing {

// Replaces the text of a box by typing it, key by key, as a user does.
void TypeText(QWidget* box, const QString& text);

}  // namespace rezadiv::testing
