// Enter in a box of the main window calculates the screen, as the calculate
// button does: the same result line and the same boxes, whatever box holds
// the cursor.
#include <gtest/gtest.h>

#include <QTest>

#include <ostream>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

// One press of Enter: the screen, the box holding the cursor, and what must follow. An empty
// messages list asserts that no box came up.
struct EnterCase {
    const char* name;
    int type;
    // A pointer to member, because the table is built before any form exists; the test applies it
    // to its own form.
    TForm1::Edit* TForm1::*box;
    const char* typed;  // nothing: the start text stays
    QStringList messages;
    const char* resultLine;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterKeyTest : public WindowFixture, public ::testing::WithParamInterface<EnterCase> {};

// The expected messages and result line are written out instead of being taken from a press of the
// button, so the test also fixes the values themselves.
TEST_P(EnterKeyTest, CalculatesAsTheButtonDoes) {
    const auto& c = GetParam();
    ChooseType(c.type);
    TForm1::Edit* box = form.get()->*c.box;
    // A null pointer means nothing is typed. That differs from an empty string, which would be
    // passed to Type().
    if (c.typed) {
        Type(box, c.typed);
    }
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // Compares texts, number and order of the messages at once.
    EXPECT_EQ(boxes.TakeTexts(), c.messages);
    EXPECT_EQ(form->Res_Lab->Caption(), c.resultLine);
}

// The first two cases differ only in the box with the cursor, and both give 64,8 mm from the start
// values. A message does not always mean that there is no result: the channel gives one and still
// shows 29,7 mm, while the refused box leaves 0,0 mm.
INSTANTIATE_TEST_SUITE_P(Boxes, EnterKeyTest,
                         ::testing::Values(EnterCase{"AirOfTheNorms",
                                                     1,
                                                     &TForm1::Edit1,
                                                     nullptr,
                                                     {},
                                                     "Толщина тепловой изоляции = 64,8 мм"},
                                           // A box that only a list fills calculates too.
                                           EnterCase{"DiameterFromTheList",
                                                     1,
                                                     &TForm1::Edit3,
                                                     nullptr,
                                                     {},
                                                     "Толщина тепловой изоляции = 64,8 мм"},
                                           EnterCase{"ChannelGivesItsMessage",
                                                     5,
                                                     &TForm1::Edit18,
                                                     nullptr,
                                                     {"Ширина канала недостаточна"},
                                                     "Толщина тепловой изоляции = 29,7 мм"},
                                           EnterCase{"FreezingGivesItsMessage",
                                                     4,
                                                     &TForm1::Edit16,
                                                     nullptr,
                                                     {"При заданных условиях замерзание исключено"},
                                                     "Толщина тепловой изоляции = 0,0 мм"},
                                           EnterCase{"ARefusedBoxIsNamed",
                                                     1,
                                                     &TForm1::Edit4,
                                                     "abc",
                                                     {"Температура теплоносителя: нужно число"},
                                                     "Толщина тепловой изоляции = 0,0 мм"}),
                         [](const auto& info) { return info.param.name; });

using EnterKeyWindowTest = WindowFixture;

// The keypad's Enter is the same key to a user.
TEST_F(EnterKeyWindowTest, TheKeypadEnterCalculatesToo) {
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so code that
    // handles just one of them would pass the cases above and fail here.
    ChooseType(1);
    form->Edit4->setFocus();
    QTest::keyClick(form->Edit4, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 64,8 мм");
    // The flag is indexed by calculation type, so entry 1 belongs to the screen chosen above.
    EXPECT_EQ(form->State().DoneFlag[1], 1);
}

// Any other key only types: nothing is calculated before Enter.
TEST_F(EnterKeyWindowTest, TypingWithoutEnterCalculatesNothing) {
    // Choosing the type already sets the result line to 0,0 mm, so the text alone could also come
    // from a calculation that was refused. The flag still being 0 shows that none was completed.
    ChooseType(1);
    Type(form->Edit4, "150");
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_EQ(form->State().DoneFlag[1], 0);
}

}  // namespace
}  // namespace rezadiv::testing
