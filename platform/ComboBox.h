#pragma once

#include <QComboBox>

namespace rezadiv::platform {

// A drop-down list whose choice the mouse wheel changes only once the user
// has clicked the list (or reached it with the keyboard): a wheel turned
// while the pointer merely passes over a closed list leaves its choice alone.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace rezadiv::platform
