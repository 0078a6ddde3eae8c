/*
 * Paints a stored image over the whole widget, copying pixels one to one when the sizes match and
 * scaling otherwise.
 */
#include "platform/Image.h"

#include <QPaintEvent>
#include <QPainter>

namespace rezadiv::platform {

Image::Image(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (picture_.size() == size()) {
        // Only the exposed part, without scaling.
        painter.drawImage(event->rect(), picture_, event->rect());
    } else {
        painter.drawImage(rect(), picture_);
    }
}

void Image::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

}  // namespace rezadiv::platform
