// A result of previous inputs on the window: its lines are faded where they
// stand, and nothing is printed or listed from it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

#include "WindowFixture.h"
#include "app/PipeListWindow.h"
#include "app/StaleLine.h"
#include "support/ScriptedPrintDialog.h"

namespace rezadiv::testing {
namespace {

// The tests compare this with the whole list of box texts taken, so they pass when exactly one box
// was shown and both of its lines match.
const QString StaleText = QStringLiteral(
    "Исходные данные изменены после расчета.\n"
    "Сначала нажмите «Расчет толщины тепловой изоляции».");

class StaleResultTest : public WindowFixture {
public:
    // The edits of the table below are lambdas outside the class and cannot call the fixture's
    // protected Type and Pick. These two public members forward to them and read the literal as
    // UTF-8, which the Cyrillic item names need.
    void TypeInto(QWidget* box, const char* text) { Type(box, QString::fromUtf8(text)); }
    void PickIn(QComboBox* list, const char* item) { Pick(list, QString::fromUtf8(item)); }

protected:
    // Type 1 calculated at 150 °C: 48,6 mm at the start air of 5 °C.
    void CalculateAt150() {
        // The type is chosen before anything is typed, because a change of type can put other
        // texts into the boxes: the last test of this suite sees Edit4 go back to 150 that way.
        ChooseType(1);
        Type(form->Edit1, QStringLiteral("5"));
        Type(form->Edit4, QStringLiteral("150"));
        Calculate();
        // The exact caption pins the starting point. An edit tested after this acts on a known,
        // fresh result with both lines on the screen.
        ASSERT_EQ(form->Res_Lab->Caption(), QStringLiteral("Толщина тепловой изоляции = 48,6 мм"));
        ASSERT_TRUE(form->Cyl_Lab->isVisible());
        ASSERT_FALSE(Faded());
    }
    // True when either line is faded, while BothFaded needs the two together. With one line faded
    // alone the two answers differ, so a test that expects the same value from both also catches
    // half a fade.
    bool Faded() const { return ShownAsStale(*form->Res_Lab) || ShownAsStale(*form->Cyl_Lab); }
    bool BothFaded() const { return ShownAsStale(*form->Res_Lab) && ShownAsStale(*form->Cyl_Lab); }
};

// One edit made after a calculation. The lambda gets the fixture for typing and picking and the
// form for direct clicks; stale tells whether the edit must fade the lines.
struct EditCase {
    const char* name;
    std::function<void(StaleResultTest&, TForm1&)> edit;
    bool stale;
};

// StaleResultTest already derives from ::testing::Test, so only the parameter interface is added
// here. TestWithParam would bring in a second Test base.
class StaleResultEditTest : public StaleResultTest,
                            public ::testing::WithParamInterface<EditCase> {};

TEST_P(StaleResultEditTest, FadesTheLinesInPlaceUntilTheNextCalculation) {
    CalculateAt150();
    // Places and captions are taken before the edit, since the later checks compare the labels
    // with their own earlier state and not with fixed numbers.
    const QRect result = form->Res_Lab->geometry();
    const QRect cylinder = form->Cyl_Lab->geometry();
    const QString resultText = form->Res_Lab->Caption();
    const QString cylinderText = form->Cyl_Lab->Caption();
    GetParam().edit(*this, *form);
    EXPECT_EQ(BothFaded(), GetParam().stale);
    EXPECT_EQ(Faded(), GetParam().stale);
    // Nothing moves and nothing is rewritten: the lines say what they said.
    EXPECT_EQ(form->Res_Lab->geometry(), result);
    EXPECT_EQ(form->Cyl_Lab->geometry(), cylinder);
    EXPECT_EQ(form->Res_Lab->Caption(), resultText);
    EXPECT_EQ(form->Cyl_Lab->Caption(), cylinderText);
    EXPECT_TRUE(form->Cyl_Lab->isVisible());
    Calculate();
    // Texts of boxes raised by the new calculation are taken without being compared: what matters
    // here is that the lines are no longer faded.
    boxes.TakeTexts();
    EXPECT_FALSE(Faded());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StaleResultEditTest,
    ::testing::Values(
        EditCase{"CoolantTyped", [](auto& t, TForm1& f) { t.TypeInto(f.Edit4, "95"); }, true},
        // The same number written otherwise is the same input.
        EditCase{"SameNumber", [](auto& t, TForm1& f) { t.TypeInto(f.Edit4, "150,0"); }, false},
        EditCase{"AirTyped", [](auto& t, TForm1& f) { t.TypeInto(f.Edit1, "-5"); }, true},
        EditCase{"DiameterPicked",
                 [](auto& t, TForm1& f) {
                     f.Edit3Click();
                     t.PickIn(f.DiaList, "133");
                 },
                 true},
        EditCase{"Location", [](auto&, TForm1& f) { f.Stat_LabClick(); }, true},
        EditCase{"Cover", [](auto&, TForm1& f) { f.Type_LabClick(); }, true},
        EditCase{"Hours", [](auto&, TForm1& f) { f.TimeLabClick(); }, true},
        EditCase{"Region", [](auto& t, TForm1& f) { t.PickIn(f.RegK_List, "Урал"); }, true},
        EditCase{"Supports",
                 [](auto& t, TForm1& f) { t.PickIn(f.SupportsList, "подвижные опоры"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StaleResultTest, ClickedOptionsFadeTheLines) {
    CalculateAt150();
    // A real mouse event on the label, where the Hours case above calls TimeLabClick directly, so
    // the wiring of the label is covered too.
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    EXPECT_TRUE(BothFaded());
    // Back to the option it was calculated with, the result is of the screen again.
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    EXPECT_FALSE(Faded());
}

TEST_F(StaleResultTest, PrintOfAStaleResultAsksToCalculateFirst) {
    CalculateAt150();
    Type(form->Edit4, QStringLiteral("95"));
    QTemporaryDir dir;
    // The answer is scripted before the first click, and the dialog is kept by reference to count
    // its showings: 0 after the refused print, 1 after the new calculation.
    auto& dialog = AnswerPrintDialog(form->PrintDialog1, PrintChoice::Confirmed,
                                     dir.filePath("report.pdf"));
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    EXPECT_EQ(boxes.TakeTexts(), QStringList{StaleText});
    EXPECT_EQ(dialog.shown, 0);
    // Calculated again, the report is printed.
    Calculate();
    QTest::mouseClick(form->RepButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    EXPECT_EQ(dialog.shown, 1);
}

TEST_F(StaleResultTest, AddOfAStaleResultAsksToCalculateFirst) {
    CalculateAt150();
    Type(form->Edit4, QStringLiteral("95"));
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    EXPECT_EQ(boxes.TakeTexts(), QStringList{StaleText});
    // The refusal comes before a pipe list is created, so the pointer is still null.
    EXPECT_EQ(form->PipeList, nullptr);
}

TEST_F(StaleResultTest, AnotherTypeHasNoStaleResultOfItsOwn) {
    CalculateAt150();
    Type(form->Edit4, QStringLiteral("95"));
    // The lines must be faded before the type changes, or the check after ChooseType(3) would pass
    // without proving anything.
    ASSERT_TRUE(BothFaded());
    ChooseType(3);
    EXPECT_FALSE(Faded());
    // Type 1 again shows its calculated inputs and its result as it was.
    ChooseType(1);
    // The 95 typed after the calculation is dropped, and the box holds the 150 that the shown
    // result belongs to.
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("150"));
    EXPECT_FALSE(Faded());
}

}  // namespace
}  // namespace rezadiv::testing
