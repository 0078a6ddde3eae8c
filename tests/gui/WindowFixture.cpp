/*
 * Builds the two windows for each test and turns what a user does into mouse and key events. SetUp
 * must finish before a test touches the controls, as some of them exist only after the first
 * drawing. TearDown destroys the windows and then fails the test if a modal box is left that the
 * test did not take.
 */
#include "WindowFixture.h"

#include "Keyboard.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

namespace rezadiv::testing {

void WindowFixture::SetUp() {
    form = std::make_unique<TForm1>();
    reportForm = std::make_unique<TForm2>();
    Form2 = reportForm.get();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The window makes what it does not show at start right after its first
    // drawing; the tests look at those controls too.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->DesignComplete(); }));
}

void WindowFixture::TearDown() {
    // The main window goes first, while Form2 still points to a live report window; the pointer is
    // cleared before that window is deleted.
    form.reset();
    Form2 = nullptr;
    reportForm.reset();
    const auto left = boxes.TakeTexts();
    EXPECT_TRUE(left.isEmpty()) << "unexpected boxes: " << left.join(" | ").toStdString();
}

void WindowFixture::ChooseType(int calcType) {
    TForm1::Label* labels[] = {form->RegLab1, form->RegLab2, form->RegLab3, form->RegLab4,
                               form->RegLab5};
    QTest::mouseClick(labels[calcType - 1], Qt::LeftButton);
}

void WindowFixture::Calculate() {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
}

void WindowFixture::Type(QWidget* box, const QString& text) {
    TypeText(box, text);
}

void TypeText(QWidget* box, const QString& text) {
    // Selects the old text and deletes it, so an empty new text just clears the box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar ch : text) {
        // The test library maps only ASCII characters to keys.
        if (ch.unicode() < 128) {
            QTest::keyClick(box, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void WindowFixture::Pick(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    // Stops only Pick: the test that called it runs on, already marked as failed.
    ASSERT_GE(index, 0) << item.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

QStringList WindowFixture::Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->itemText(i));
    }
    return items;
}

}  // namespace rezadiv::testing
