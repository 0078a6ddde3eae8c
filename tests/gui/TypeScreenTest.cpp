// The input screen that a click on a calculation-type label builds, and what
// it keeps when the user moves between types.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <vector>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

// The field number is the index in both InputPanels and InputEdits; top is the y of the panel in
// pixels.
struct Row {
    int field;
    int top;
};

// What one type must show. The rows have to be listed by rising field number, because the test
// collects the visible panels in that order and compares them one to one. regionTop is read only
// when regionAndHours is true, so the 0 in the other cases is not checked.
struct ScreenCase {
    const char* name;
    int type;
    const char* heading;
    std::vector<Row> rows;  // every panel at left 416
    bool siteAndCover;
    bool regionAndHours;
    int regionTop;
    int diameters;
    const char* firstDiameter;
};

class TypeScreenTest : public WindowFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TypeScreenTest, ShowsTheInputsAndOptionsOfTheType) {
    const auto& c = GetParam();
    ChooseType(c.type);
    EXPECT_EQ(form->State().CurCalcType, c.type);
    EXPECT_EQ(form->Head_Lab->Caption(), c.heading);

    std::vector<int> shown;
    // Walks every slot, not just the expected ones, so that a panel the type should not show is
    // found too. A slot may hold no panel.
    for (int k = 0; k < CalcRecordSize; ++k) {
        if (form->InputPanels[k] && form->InputPanels[k]->isVisible()) {
            shown.push_back(k);
        }
    }
    // Stops the test on a different count, which keeps shown[i] below within range.
    ASSERT_EQ(shown.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const int k = c.rows[i].field;
        EXPECT_EQ(shown[i], k);
        EXPECT_EQ(form->InputPanels[k]->pos(), QPoint(416, c.rows[i].top)) << k;
        EXPECT_EQ(form->InputEdits[k]->height(), 18) << k;
    }

    EXPECT_EQ(form->Stat_Pan->isVisible(), c.siteAndCover);
    EXPECT_EQ(form->Con_Panel->isVisible(), c.siteAndCover);
    EXPECT_EQ(form->Type_Panel->isVisible(), c.siteAndCover);
    EXPECT_EQ(form->RegK_Pan->isVisible(), c.regionAndHours);
    EXPECT_EQ(form->TimePan->isVisible(), c.regionAndHours);
    if (c.regionAndHours) {
        EXPECT_EQ(form->RegK_Pan->pos(), QPoint(398, c.regionTop));
    }
    // Types 1 to 4 offer 25 diameters from 15, type 5 only 20 from 42; both lists end at 325.
    EXPECT_EQ(form->DiaList->count(), c.diameters);
    EXPECT_EQ(form->DiaList->itemText(0), c.firstDiameter);
    EXPECT_EQ(form->DiaList->itemText(form->DiaList->count() - 1), "325");

    EXPECT_TRUE(form->Button2->isVisible());
    EXPECT_TRUE(form->RepButton->isVisible());
    EXPECT_TRUE(form->Res_Lab->isVisible());
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
    for (auto* page : {form->Memo1, form->Memo2, form->Memo3, form->Memo4}) {
        EXPECT_FALSE(page->isVisible());
    }
    for (auto* typeLabel :
         {form->RegLab1, form->RegLab2, form->RegLab3, form->RegLab4, form->RegLab5}) {
        EXPECT_TRUE(typeLabel->isVisible());
    }
}

// Rows stand 32 apart from 72 down: the eighth row of type 5 is at 72 + 7 x 32 = 296. Types 1 to 3
// leave 168 empty and put their last row at 200, while type 4 fills it with field 11.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeScreenTest,
    ::testing::Values(
        ScreenCase{"NormFlux",
                   1,
                   "Расчет толщины изоляции\n по нормам плотности теплового потока",
                   {{1, 72}, {3, 104}, {4, 136}, {6, 200}},
                   true,
                   true,
                   338,
                   25,
                   "15"},
        ScreenCase{"Condensation",
                   2,
                   "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на "
                   "поверхности изоляции",
                   {{1, 72}, {3, 104}, {4, 136}, {32, 200}},
                   true,
                   false,
                   0,
                   25,
                   "15"},
        ScreenCase{"SurfaceTemp",
                   3,
                   "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
                   {{1, 72}, {3, 104}, {4, 136}, {7, 200}},
                   true,
                   false,
                   0,
                   25,
                   "15"},
        ScreenCase{"Freezing",
                   4,
                   "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в "
                   "трубопроводе",
                   {{1, 72}, {3, 104}, {8, 136}, {11, 168}, {16, 200}},
                   false,
                   false,
                   0,
                   25,
                   "15"},
        ScreenCase{
            "Channel",
            5,
            "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной "
            "канальной прокладки",
            {{17, 72}, {18, 104}, {19, 136}, {20, 168}, {21, 200}, {23, 232}, {24, 264}, {27, 296}},
            false,
            true,
            402,
            20,
            "42"}),
    [](const auto& info) { return info.param.name; });

using TypeSwitchTest = WindowFixture;

// Type 2 is visited first, so that its indoors flag would show up in type 1 if the types shared
// their options.
TEST_F(TypeSwitchTest, OptionCaptionsStartFromEachTypesFlags) {
    ChooseType(2);
    EXPECT_EQ(form->Stat_Lab->Caption(), "Расположение\nв помещении");
    EXPECT_EQ(form->State().CurrentOptions().indoors, true);
    ChooseType(1);
    EXPECT_EQ(form->Stat_Lab->Caption(), "Расположение\nна открытом воздухе");
    EXPECT_EQ(form->State().CurrentOptions().indoors, false);
    EXPECT_EQ(form->Type_Lab->Caption(), "Покрытие\nнеметалл");
    EXPECT_EQ(form->TimeLab->Caption(), "Число часов работы\nне более 5000 в год");
}

// The types share their boxes. With no record of its own, type 2 leaves the -5 typed under type 1
// in place, and choosing it again changes nothing either.
TEST_F(TypeSwitchTest, AnUncalculatedTypeKeepsWhatTheBoxesHold) {
    ChooseType(1);
    Type(form->Edit1, "-5");
    ChooseType(2);
    EXPECT_EQ(form->Edit1->text(), "-5");
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 0,0 мм");
    ChooseType(2);
    EXPECT_EQ(form->Edit1->text(), "-5");
}

TEST_F(TypeSwitchTest, ACalculatedTypeGetsItsOwnValuesBack) {
    ChooseType(1);
    Type(form->Edit1, "5");
    Type(form->Edit4, "150");
    Calculate();
    const QString norm = form->Edit6->text();
    const QString result = form->Res_Lab->Caption();
    // A result still at zero would make the comparison at the end prove nothing.
    ASSERT_NE(result, "Толщина тепловой изоляции = 0,0 мм");

    ChooseType(2);
    // Overwrites the same two boxes that type 1 used, so its 5 and 150 can come back only from its
    // record.
    Type(form->Edit1, "25,5");
    Type(form->Edit4, "10");
    Calculate();
    // Any box this calculation raises is dropped here, since TearDown fails the test on one left
    // over.
    boxes.Take();
    EXPECT_EQ(form->State().CalcRecords[1][AirTemp], 5.0);

    // The value is type 1's own; its format is the one box 1 was last read with.
    ChooseType(1);
    EXPECT_EQ(form->Edit1->text(), "5,0");
    // Box 1 was last read as 25,5, hence 5,0 with one decimal; box 4 was last read as 10, so 150
    // comes back without decimals.
    EXPECT_EQ(form->Edit4->text(), "150");
    EXPECT_EQ(form->Edit6->text(), norm);
    EXPECT_EQ(form->Res_Lab->Caption(), result);
    ChooseType(2);
    EXPECT_EQ(form->Edit1->text(), "25,5");
}

TEST_F(TypeSwitchTest, ChoosingTheSameTypeAgainRestoresOnlyACalculatedRecord) {
    ChooseType(4);
    // Nothing is calculated yet, so the second choice of type 4 has no record to restore and the 7
    // stays.
    Type(form->Edit8, "7");
    ChooseType(4);
    EXPECT_EQ(form->Edit8->text(), "7");
    Type(form->Edit1, "-20");
    Calculate();
    // Typed after the calculation, so it is in the box but not in the record. Choosing the type
    // again replaces it with the calculated 7, shown without decimals, as it was when the
    // calculation read it.
    Type(form->Edit8, "9,25");
    ChooseType(4);
    EXPECT_EQ(form->Edit8->text(), "7");
    EXPECT_EQ(form->Edit1->text(), "-20");
}

TEST_F(TypeSwitchTest, HidingTheScreenKeepsTheStateAndTheTypeComesBack) {
    ChooseType(5);
    Calculate();
    ASSERT_EQ(boxes.TakeTexts(), QStringList{"Ширина канала недостаточна"});
    // Shown first so that the check after hiding means something: HideCalcScreen must leave this
    // list and Panel2 alone.
    form->DiaList->show();
    form->HideCalcScreen();
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->Button2, form->RepButton, form->Res_Lab, form->Stat_Pan, form->Con_Panel,
             form->Type_Panel, form->TimePan, form->RegK_Pan}) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    for (const auto* panel : form->InputPanels) {
        EXPECT_TRUE(panel == nullptr || !panel->isVisible());
    }
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_TRUE(form->DiaList->isVisible());
    EXPECT_EQ(form->State().CurCalcType, 5);
    EXPECT_EQ(form->State().DoneFlag[5], 1);

    // The result outlives the hidden screen: choosing type 5 again brings back 29,7 mm with no
    // click on the calculation button. A new calculation would raise the channel width box again,
    // and TearDown would report it.
    ChooseType(5);
    EXPECT_TRUE(form->Panel27->isVisible());
    EXPECT_EQ(form->Res_Lab->Caption(), "Толщина тепловой изоляции = 29,7 мм");
}

}  // namespace
}  // namespace rezadiv::testing
