#pragma once

#include <QImage>
#include <QWidget>

namespace rezadiv::platform {

// A picture stretched over the whole control; it reports the pointer moving over it.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

signals:
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace rezadiv::platform
