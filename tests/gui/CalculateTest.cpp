// The calculate button on the window: the boxes read, the method run, the
// result line and the information boxes as the user sees them.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <ostream>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

// The message boxes and the result line expected when a calculation type is chosen and run with
// the texts the form starts with.
struct StartCase {
    const char* name;
    int type;
    QStringList messages;
    const char* resultLine;
};

class CalculateStartTest : public WindowFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CalculateStartTest, CalculatesTheDesignedStartTexts) {
    const auto& c = GetParam();
    ChooseType(c.type);
    Calculate();
    EXPECT_EQ(boxes.TakeTexts(), c.messages);
    EXPECT_EQ(form->Res_Lab->Caption(), c.resultLine);
    // The type counts as done even when the method refused and the thickness is zero.
    EXPECT_EQ(form->State().DoneFlag[c.type], 1);
}

// A message does not have to mean a refusal: the channel type warns about the width of the channel
// and still gives 29,7 mm, while the other messages here come with 0,0.
INSTANTIATE_TEST_SUITE_P(
    Types, CalculateStartTest,
    ::testing::Values(
        StartCase{"NormFlux", 1, {}, "Толщина тепловой изоляции = 64,8 мм"},
        StartCase{"Condensation",
                  2,
                  {"При заданном перепаде температур\n конденсация исключена"},
                  "Толщина тепловой изоляции = 0,0 мм"},
        StartCase{"SurfaceTemp",
                  3,
                  {"Температура на поверхности ниже температуры среды\n Расчет невозможен"},
                  "Толщина тепловой изоляции = 0,0 мм"},
        StartCase{"Freezing",
                  4,
                  {"При заданных условиях замерзание исключено"},
                  "Толщина тепловой изоляции = 0,0 мм"},
        StartCase{
            "Channel", 5, {"Ширина канала недостаточна"}, "Толщина тепловой изоляции = 29,7 мм"}),
    [](const auto& info) { return info.param.name; });

using CalculateTest = WindowFixture;

// The two decimals typed are kept and the point becomes a comma, so "20.50" returns as "20,50".
// Text after the number is dropped, so "150(max)" returns as "150".
TEST_F(CalculateTest, NormFluxWritesTheNormAndTheBoxesBackInTheirFormats) {
    ChooseType(1);
    Type(form->Edit1, "20.50");
    Type(form->Edit4, "150(max)");
    Calculate();
    EXPECT_EQ(form->Edit1->text(), "20,50");
    EXPECT_EQ(form->Edit3->text(), "108");
    EXPECT_EQ(form->Edit4->text(), "150");
    // One decimal, as the box held "20,0" when it was read.
    EXPECT_EQ(form->Edit6->text(), "57,0");
    // The box shows millimetres and the record holds metres: 108 becomes 0.108.
    EXPECT_EQ(form->State().CalcRecords[1][PipeDiameter], 0.108);
    EXPECT_EQ(form->State().CalcRecords[1][AirTemp], 20.5);
}

TEST_F(CalculateTest, ADeepChannelExplainsWhyTheReturnPipeCannotBeInsulated) {
    ChooseType(5);
    Type(form->Edit18, "0,5");
    Type(form->Edit19, "5");
    Calculate();
    // The message quotes the calculated air temperature in the channel, so a change in the heat
    // balance of the channel shows up here as well as a change in the wording.
    EXPECT_EQ(boxes.TakeTexts(), QStringList{"Ошибка в исходных данных\nТемпература воздуха в "
                                             "канале (57,3С)\nвыше температуры в обратной трубе"});
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
}

struct RefusedBoxCase {
    const char* name;
    int type;
    // A pointer to member, because the cases are listed without a form at hand; the test applies
    // it to the form of its own fixture.
    TForm1::Edit* TForm1::*box;
    const char* text;
    const char* message;
};

// GoogleTest finds this function by the type of its argument. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const RefusedBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedBoxTest : public WindowFixture,
                       public ::testing::WithParamInterface<RefusedBoxCase> {};

// A box that is not a number, or a temperature below absolute zero, is named
// in the box the user reads, and no figure comes out of it.
TEST_P(RefusedBoxTest, NamesTheBoxAndShowsNoResult) {
    const auto& c = GetParam();
    ChooseType(c.type);
    Calculate();
    // The first run uses the start texts and may show messages of its own. They are taken away
    // here, so the next check sees just those of the refused box.
    boxes.TakeTexts();
    Type(form.get()->*c.box, c.text);
    Calculate();
    EXPECT_EQ(boxes.TakeTexts(), QStringList{c.message});
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_FALSE(form->Cyl_Lab->isVisible());
    // Nor does it go into the pipe list.
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    // Adding to the list runs into the same refusal and repeats its message, and the list is not
    // even created.
    EXPECT_EQ(boxes.TakeTexts(), QStringList{c.message});
    EXPECT_EQ(form->PipeList, nullptr);
}

// Letters and an empty box are both refused as no number. -300 is a number but lies below -273,15,
// so it gets the other message, under the name of the box concerned.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RefusedBoxTest,
    ::testing::Values(
        RefusedBoxCase{"CoolantInLetters", 1, &TForm1::Edit4, "abc",
                       "Температура теплоносителя: нужно число"},
        RefusedBoxCase{"EmptyHumidity", 2, &TForm1::Edit32, "", "Влажность воздуха: нужно число"},
        RefusedBoxCase{"CoolantBelowAbsoluteZero", 1, &TForm1::Edit4, "-300",
                       "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"},
        RefusedBoxCase{"GroundBelowAbsoluteZero", 5, &TForm1::Edit17, "-300",
                       "Температура грунта: ниже абсолютного нуля (-273,15 °C)"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculateTest, ABarePipeThatMeetsTheConditionNeedsNoInsulation) {
    ChooseType(2);
    Type(form->Edit1, "20");
    Type(form->Edit4, "8");
    Type(form->Edit32, "20");
    Calculate();
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    // This line takes the place of a thickness, so a pipe that needs no insulation is not mistaken
    // for a refused calculation, which shows 0,0 mm.
    EXPECT_EQ(form->Res_Lab->Caption(), "Изоляция по этому условию не требуется");
    // Coming back to the type shows the same line.
    ChooseType(1);
    // Going to another type and back makes the window build the line again from what it has kept.
    ChooseType(2);
    EXPECT_EQ(form->Res_Lab->Caption(), "Изоляция по этому условию не требуется");
}

TEST_F(CalculateTest, TheRegionPickedInTheListScalesTheNorm) {
    ChooseType(1);
    Calculate();
    const QString european = form->Edit6->text();
    Pick(form->RegK_List, "Районы Крайнего Севера");
    EXPECT_EQ(form->RegionIndex(), 5);
    Calculate();
    // The heat flux norm written into this box has to change with the region; the other inputs
    // stay as they were.
    EXPECT_NE(form->Edit6->text(), european);
    // The region is one choice for the whole program.
    ChooseType(5);
    EXPECT_EQ(form->RegK_List->currentIndex(), 5);
}

TEST_F(CalculateTest, ARefusedNormFluxLeavesZeroAfterAnEarlierResult) {
    ChooseType(1);
    Calculate();
    // Makes sure that there is a result to clear, otherwise the zero below would prove nothing.
    ASSERT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 64,8 мм");
    Type(form->Edit1, "300");
    Calculate();
    EXPECT_EQ(boxes.TakeTexts(), QStringList{"При заданных условиях тепловые потери исключены"});
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
    // The record must be cleared along with the line on the window, or the old thickness would
    // remain in the state.
    EXPECT_EQ(form->State().CalcRecords[1][Thickness], 0.0);
}

TEST_F(CalculateTest, PressingTwiceGivesTheSameResultAndTexts) {
    ChooseType(1);
    Type(form->Edit1, "1,500");
    Calculate();
    const QString result = form->Res_Lab->Caption();
    QStringList texts;
    for (auto* box : {form->Edit1, form->Edit3, form->Edit4, form->Edit6}) {
        texts.append(box->text());
    }
    // The three decimals typed are kept. If the box came back rounded, the second press would
    // start from another number.
    EXPECT_EQ(texts[0], "1,500");
    Calculate();
    EXPECT_EQ(form->Res_Lab->Caption(), result);
    EXPECT_EQ(form->Edit1->text(), texts[0]);
    // Index 3 is the norm, which the calculation writes itself; the second press reads it back and
    // must not shift it.
    EXPECT_EQ(form->Edit6->text(), texts[3]);
}

// Unlike the norm flux type, this one does not rewrite its boxes: the point and the note in
// brackets stay, although the note is skipped when the number is read.
TEST_F(CalculateTest, OtherTypesLeaveTheirBoxesAsTyped) {
    ChooseType(2);
    Type(form->Edit1, "20.0");
    Type(form->Edit4, "5");
    Type(form->Edit32, "60 (задано)");
    Calculate();
    EXPECT_TRUE(boxes.Empty());
    EXPECT_EQ(form->Edit1->text(), "20.0");
    EXPECT_EQ(form->Edit32->text(), "60 (задано)");
    EXPECT_EQ(form->State().CalcRecords[2][Humidity], 60.0);
    // Rules out a refusal, so the unchanged boxes are those of a calculation that was carried out.
    EXPECT_NE(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
}

// A text that the program writes into a box longer than the box is wide
// shows from its first character: "300,00" in a 33-pixel box must not read
// "0,00". The boxes of the air and the coolant temperature are the narrowest.
struct WrittenBackCase {
    const char* name;
    TForm1::Edit* TForm1::*box;
    const char* typed;
};

class WrittenBackTextTest : public WindowFixture,
                            public ::testing::WithParamInterface<WrittenBackCase> {};

TEST_P(WrittenBackTextTest, ShowsFromItsBeginning) {
    const auto& c = GetParam();
    ChooseType(1);
    TForm1::Edit* box = form.get()->*c.box;
    // The check is about a narrow box, so the width is fixed before anything is typed.
    ASSERT_EQ(box->width(), 33);
    Type(box, c.typed);
    Calculate();
    ChooseType(1);  // written back once more when the screen opens again
    EXPECT_TRUE(boxes.Empty()) << boxes.TakeTexts().join(" | ").toStdString();
    // The samples are typed in the form in which the program writes them, so the text is expected
    // back unchanged.
    ASSERT_EQ(box->text(), c.typed);
    // If the text fitted the box, its beginning would be in view anyway and the checks below could
    // not fail.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    // The line edit scrolls to keep its cursor in view, so a cursor at 0 brings the first
    // character into sight.
    EXPECT_EQ(box->cursorPosition(), 0);
    // The place of the first character lies at the left edge of the box.
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Three pixels leave room for the margin of the text and the width of the cursor.
    EXPECT_LE(cursor.center().x(), box->contentsRect().left() + 3);
}

INSTANTIATE_TEST_SUITE_P(NarrowBoxes, WrittenBackTextTest,
                         ::testing::Values(WrittenBackCase{"CoolantTemp", &TForm1::Edit4, "300,00"},
                                           WrittenBackCase{"AirTemp", &TForm1::Edit1, "-25,500"}),
                         [](const auto& info) { return info.param.name; });

// The severity passed is Stop, yet the box is expected to carry the ordinary information icon and
// caption.
TEST_F(CalculateTest, InformationBoxIsModalCentredWithOneOkAndKeepsLineBreaks) {
    form->InfoBox("Ошибка в исходных данных\nПроверьте соответствие",
                  rezadiv::MessageSeverity::Stop);
    const auto shown = boxes.Take();
    // An assertion, since the lines below read shown[0].
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Информация");
    EXPECT_EQ(shown[0].text, "Ошибка в исходных данных\nПроверьте соответствие");
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[0].buttons, QStringList{"OK"});
    // The centres are whole pixels, so odd and even sizes may put them slightly apart; two pixels
    // in total are allowed.
    EXPECT_LE((shown[0].geometry.center() - shown[0].screen.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace rezadiv::testing
