/*
 * Records and dismisses modal boxes from a 5 ms timer, which keeps firing inside the nested event
 * loop of a box that blocks its caller. A tick handles one box, the active one, and Take hands
 * over the records and empties the store.
 */
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <utility>

namespace rezadiv::testing {

ModalBoxes::ModalBoxes() {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Poll);
    timer_.start(5);
}

std::vector<ShownBox> ModalBoxes::Take() {
    return std::exchange(boxes_, {});
}

QStringList ModalBoxes::TakeTexts() {
    QStringList texts;
    for (const auto& box : Take()) {
        texts.append(box.text);
    }
    return texts;
}

void ModalBoxes::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ShownBox other;
        other.caption = modal->windowTitle();
        other.text = QStringLiteral("<not a message box>");
        boxes_.push_back(other);
        modal->close();
        return;
    }
    // The box is noted before it is dismissed, while its widgets are still there to read; the
    // button texts start empty and are filled in below.
    ShownBox shown{box->windowTitle(), box->text(),
                   box->icon(),        {},
                   box->geometry(),    box->screen()->availableGeometry()};
    for (QAbstractButton* button : box->buttons()) {
        shown.buttons.append(button->text());
    }
    boxes_.push_back(shown);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

}  // namespace rezadiv::testing
