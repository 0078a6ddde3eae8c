#include "app/StaleLine.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace rezadiv {

namespace {

// Faint enough to read as past, strong enough to stay legible.
constexpr double StaleOpacity = 0.35;

}  // namespace

void ShowAsStale(QWidget& line, bool stale) {
    if (stale == ShownAsStale(line)) {
        return;
    }
    if (stale) {
        auto* fade = new QGraphicsOpacityEffect(&line);
        fade->setOpacity(StaleOpacity);
        line.setGraphicsEffect(fade);
    } else {
        // A current line is drawn as it always was, without any effect.
        line.setGraphicsEffect(nullptr);
    }
}

bool ShownAsStale(const QWidget& line) {
    return qobject_cast<const QGraphicsOpacityEffect*>(line.graphicsEffect()) != nullptr;
}

}  // namespace rezadiv
