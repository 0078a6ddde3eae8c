#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace rezadiv::testing {

// What the user saw in a modal box before pressing its button.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QRect geometry;
    QRect screen;
};

// Reads and closes every modal box that opens while it lives, as a user
// would: it notes the box and clicks its OK button. A test takes the boxes
// it expects; any box left over was unexpected, and the test never hangs on one.
class ModalBoxes : public QObject {
public:
    ModalBoxes();

    // The boxes shown since the last call, oldest first.
    std::vector<ShownBox> Take();
    QStringList TakeTexts();
    bool Empty() const { return boxes_.empty(); }

private:
    void Poll();

    QTimer timer_;
    std::vector<ShownBox> boxes_;
};

}  // namespace rezadiv::testing
