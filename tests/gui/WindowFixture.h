#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <memory>

#include "ModalBoxes.h"
#include "app/Unit1.h"
#include "report/Unit2.h"

namespace rezadiv::testing {

// A fresh main window, shown on the offscreen screen, driven as a user drives
// it: clicks, key presses, picks from lists. Every modal box is read and closed.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A click on the label of calculation type 1 to 5.
    void ChooseType(int calcType);
    void Calculate();
    // Replaces the text of a box by typing it, key by key.
    void Type(QWidget* box, const QString& text);
    // Opens a list, moves to the item with this text and confirms it with Enter.
    void Pick(QComboBox* list, const QString& item);
    static QStringList Items(const QComboBox* list);

    std::unique_ptr<TForm1> form;
    // The report window that the program creates beside the main window.
    std::unique_ptr<TForm2> reportForm;
    ModalBoxes boxes;
};

}  // namespace rezadiv::testing
