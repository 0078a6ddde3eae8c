// The option labels, the recommendation of the surface temperature, and the
// diameter and temperature pickers.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <ostream>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

using OptionTest = WindowFixture;

// In type 2 a click on the location label must leave the indoor caption and a flag of 1.
TEST_F(OptionTest, TypeTwoStaysIndoors) {
    ChooseType(2);
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Stat_Lab->Caption(), "Расположение\nв помещении");
    EXPECT_EQ(form->State().StatFlag[2], 1);
}

// One row describes a label and its flag array through pointers to members, so a single test body
// serves three different labels. The pointers are applied to the fixture's form inside the test,
// because the rows are built before any form exists.
struct ToggleCase {
    const char* name;
    int type;
    TForm1::Label* TForm1::*label;
    std::array<int, CalcTypeCount> CalcState::*flag;
    const char* before;
    const char* after;
};

class OptionToggleTest : public WindowFixture, public ::testing::WithParamInterface<ToggleCase> {};

// Two clicks make a full round: the flag goes to 1 with the second caption, then back to 0 with
// the first. Checking caption and flag after each click catches a label that changes its text
// without changing the state, or the reverse.
TEST_P(OptionToggleTest, EachClickFlipsCaptionAndTheTypesFlag) {
    const auto& c = GetParam();
    ChooseType(c.type);
    TForm1::Label* label = form.get()->*c.label;
    // Reads the state again at each call, so it gives the value after the latest click and not one
    // kept from before. The flag arrays are indexed by the calculation type itself.
    const auto flagOf = [&] { return (form->State().*c.flag)[c.type]; };
    EXPECT_EQ(label->Caption(), c.before);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Caption(), c.after);
    EXPECT_EQ(flagOf(), 1);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Caption(), c.before);
    EXPECT_EQ(flagOf(), 0);
}

// The last argument turns each row's name into the test's suffix. GoogleTest wants these names
// unique within the suite and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionToggleTest,
    ::testing::Values(ToggleCase{"LocationOnNormFlux", 1, &TForm1::Stat_Lab, &CalcState::StatFlag,
                                 "Расположение\nна открытом воздухе", "Расположение\nв помещении"},
                      ToggleCase{"CoverOnSurfaceTemp", 3, &TForm1::Type_Lab, &CalcState::TypeFlag,
                                 "Покрытие\nнеметалл", "Покрытие\nметалл"},
                      ToggleCase{"HoursOnChannel", 5, &TForm1::TimeLab, &CalcState::TimeFlag,
                                 "Число часов работы\nне более 5000 в год",
                                 "Число часов работы\nсвыше 5000 в год"}),
    [](const auto& info) { return info.param.name; });

// Sets two options in type 1, then visits types 5 and 3, which must still show their unset
// captions. Back in type 1 both captions must show the earlier choice, so the captions have to be
// rewritten from the flags whenever a type is chosen.
TEST_F(OptionTest, EachTypeKeepsItsOwnOptions) {
    ChooseType(1);
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    ChooseType(5);
    EXPECT_EQ(form->TimeLab->Caption(), "Число часов работы\nне более 5000 в год");
    EXPECT_EQ(form->State().TimeFlag[5], 0);
    ChooseType(3);
    EXPECT_EQ(form->Type_Lab->Caption(), "Покрытие\nнеметалл");
    ChooseType(1);
    EXPECT_EQ(form->TimeLab->Caption(), "Число часов работы\nсвыше 5000 в год");
    EXPECT_EQ(form->Type_Lab->Caption(), "Покрытие\nметалл");
    // Comparing the whole array proves that the click reached no other type. The type is the
    // index, so type 1 is the second element.
    EXPECT_EQ(form->State().TimeFlag, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
}

// A user's steps on the screen of type 3, and the recommendation they leave
// on the surface temperature panel and box.
struct HintCase {
    const char* name;
    // True stands for one click on the location label, and metal for one click on the cover label.
    // False leaves the label as the fresh form has it: outdoors and non-metal.
    bool indoors;
    bool metal;
    const char* coolant;  // typed into Edit4 after the options are set
    const char* hint;
};

class SurfaceTempHintTest : public WindowFixture, public ::testing::WithParamInterface<HintCase> {};

// The options are set before the coolant is typed, so the last step that can change the hint is
// the typing. Panel and box must carry the same text, and both must have their hints switched on.
TEST_P(SurfaceTempHintTest, FollowsLocationCoverAndTypedCoolant) {
    const auto& c = GetParam();
    ChooseType(3);
    if (c.metal) {
        QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    }
    if (c.indoors) {
        QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    }
    Type(form->Edit4, c.coolant);
    EXPECT_EQ(form->Panel7->HintText(), c.hint);
    EXPECT_EQ(form->Edit7->HintText(), c.hint);
    EXPECT_TRUE(form->Panel7->ShowHint());
    EXPECT_TRUE(form->Edit7->ShowHint());
    // Opening the screen again applies the same rule to the same inputs.
    ChooseType(3);
    EXPECT_EQ(form->Edit7->HintText(), c.hint);
}

// Indoors the coolant decides: above 100 gives +45, up to and including 100 gives +35. Outdoors
// the cover decides: +60 for non-metal, +55 for metal, whatever the coolant. The number ends at a
// comma, so "100,5" counts as 100 and gives +35, while "150,5" counts as 150 and gives +45. An
// empty box or a text without a number falls on the +35 side.
INSTANTIATE_TEST_SUITE_P(
    Steps, SurfaceTempHintTest,
    ::testing::Values(HintCase{"IndoorsHot", true, false, "300", "Рекомендуется +45С"},
                      HintCase{"IndoorsAtLimit", true, false, "100", "Рекомендуется +35С"},
                      HintCase{"IndoorsJustOver", true, false, "101", "Рекомендуется +45С"},
                      HintCase{"IndoorsCommaEndsTheNumber", true, false, "100,5",
                               "Рекомендуется +35С"},
                      HintCase{"IndoorsHotWithDecimals", true, true, "150,5", "Рекомендуется +45С"},
                      HintCase{"IndoorsEmptyBox", true, false, "", "Рекомендуется +35С"},
                      HintCase{"IndoorsNoNumber", true, false, "тепло", "Рекомендуется +35С"},
                      HintCase{"OutdoorsNonMetal", false, false, "20", "Рекомендуется +60С"},
                      HintCase{"OutdoorsMetal", false, true, "150", "Рекомендуется +55С"}),
    [](const auto& info) { return info.param.name; });

using HintTest = WindowFixture;

// Walks through the rule without leaving the screen. Outdoors the typed 120 changes nothing; the
// switch indoors applies it at once, since 120 is over 100, and gives +45. The metal cover has no
// effect indoors but is remembered, so going back outdoors gives +55 and not the first +60.
TEST_F(HintTest, SwitchingIndoorsAppliesTheCoolantAtOnce) {
    ChooseType(3);
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +60С");
    Type(form->Edit4, "120");
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +60С");
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +45С");
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +45С");
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +55С");
}

// Separates the stored hint text from what is displayed: away from type 3 the text may still
// change, but the hint is off and the tooltip is empty. On return the text is worked out again
// from type 3's own cover, still non-metal, which gives +60 in place of the +55 left by type 1.
TEST_F(HintTest, OnlyTheSurfaceTempScreenShowsTheRecommendation) {
    ChooseType(3);
    EXPECT_TRUE(form->Panel7->ShowHint());
    EXPECT_EQ(form->Panel7->toolTip(), "Рекомендуется +60С");
    ChooseType(1);
    // The cover of type 1 rewrites the hidden texts while type 3 lies outdoors.
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Panel7->HintText(), "Рекомендуется +55С");
    EXPECT_FALSE(form->Panel7->ShowHint());
    EXPECT_FALSE(form->Edit7->ShowHint());
    EXPECT_EQ(form->Edit7->toolTip(), "");
    ChooseType(3);
    EXPECT_EQ(form->Edit7->toolTip(), "Рекомендуется +60С");
}

// Type 2 is indoors, so typing 50 there writes +35 even though the hint is hidden. Type 1 is
// outdoors, where typing must leave the hint alone: 150 would give +45 under the indoor rule, so
// the +35 that remains shows that the rule did not run.
TEST_F(HintTest, TypingOnAnIndoorScreenOfAnotherTypeRewritesTheHiddenHint) {
    ChooseType(2);
    Type(form->Edit4, "50");
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +35С");
    ChooseType(1);
    Type(form->Edit4, "50");
    Type(form->Edit4, "150");
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +35С");
}

// The box and the list are separate members because one list serves several boxes: DiaList opens
// over Edit3 in type 1 and over Edit23 in type 5.
struct PickerCase {
    const char* name;
    int type;
    TForm1::Edit* TForm1::*box;
    QComboBox* TForm1::*list;
    QPoint place;  // over the box, in the client area
    const char* item;
};

class PickerTest : public WindowFixture, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PickerTest, OpensOverItsBoxAndWritesThePick) {
    const auto& c = GetParam();
    ChooseType(c.type);
    TForm1::Edit* box = form.get()->*c.box;
    QComboBox* list = form.get()->*c.list;
    // The list has to start hidden, or its being visible later would not prove that the click
    // opened it.
    ASSERT_FALSE(list->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->pos(), c.place);
    Pick(list, c.item);
    EXPECT_EQ(box->text(), c.item);
    EXPECT_FALSE(list->isVisible());
    // A pick must write to its own box only, so Edit27 has to keep its 50 in every case, including
    // those of type 5.
    EXPECT_EQ(form->Edit27->text(), "50");
}

// The picked value lands in the box, which keeps the focus without its text
// selected: the next key belongs to that box, never to the air temperature.
TEST_P(PickerTest, LeavesTheFocusOnTheBoxThatGotThePick) {
    const auto& c = GetParam();
    ChooseType(c.type);
    TForm1::Edit* box = form.get()->*c.box;
    QComboBox* list = form.get()->*c.list;
    QTest::mouseClick(box, Qt::LeftButton);
    // The user opens the list with the mouse, which gives it the focus.
    QTest::mouseClick(list, Qt::LeftButton);
    // The focus must really have moved to the list first; otherwise finding it on the box at the
    // end would not show that the pick gave it back.
    ASSERT_EQ(form->focusWidget(), list);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    // The row is chosen in the popup's view and confirmed with Return, so the pick goes through
    // the combo box's own handling of a user's choice, and the popup closes as it would on the
    // screen.
    view->setCurrentIndex(view->model()->index(list->findText(c.item), 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(form->focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    // The key goes to whichever widget has the focus. The box must still hold exactly the picked
    // item, and Edit1 its 20, so the key has altered neither.
    QTest::keyClick(form->focusWidget(), Qt::Key_5);
    EXPECT_EQ(box->text(), c.item);
    EXPECT_EQ(form->Edit1->text(), "20");
}

// The places are positions in the form. The two DiaList rows expect different ones, 597,105 and
// 689,233, which shows that the list is moved to the box that was clicked.
INSTANTIATE_TEST_SUITE_P(
    Pickers, PickerTest,
    ::testing::Values(
        PickerCase{"PipeDiameter", 1, &TForm1::Edit3, &TForm1::DiaList, {597, 105}, "219"},
        PickerCase{"PairDiameter", 5, &TForm1::Edit23, &TForm1::DiaList, {689, 233}, "42"},
        PickerCase{"SupplyTemp", 5, &TForm1::Edit24, &TForm1::TempList, {646, 265}, "110"}),
    [](const auto& info) { return info.param.name; });

using PickerFlowTest = WindowFixture;

// The box keeps the picked millimetres while the record holds metres: 57 becomes 0.057. The
// comparison is exact, so the conversion must give the same double as the literal.
TEST_F(PickerFlowTest, APickedDiameterIsCalculatedInMetres) {
    ChooseType(1);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    Pick(form->DiaList, "57");
    Calculate();
    EXPECT_EQ(form->State().CalcRecords[1][PipeDiameter], 0.057);
    EXPECT_EQ(form->Edit3->text(), "57");
}

// A list left open when another type is chosen follows its box to the new
// screen; where the new screen has no such box, it closes.
struct FollowCase {
    const char* name;
    int from;
    TForm1::Edit* TForm1::*box;
    QComboBox* TForm1::*list;
    int to;
    bool stays;
};

// Without this overload GoogleTest would print a failing row as raw bytes. It has to stand in the
// namespace of FollowCase to be found.
void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

class PickerFollowTest : public WindowFixture, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PickerFollowTest, AnOpenListFollowsItsBoxOrCloses) {
    const auto& c = GetParam();
    ChooseType(c.from);
    TForm1::Edit* box = form.get()->*c.box;
    QComboBox* list = form.get()->*c.list;
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(list->isVisible());
    ChooseType(c.to);
    EXPECT_EQ(list->isVisible(), c.stays);
    if (c.stays) {
        // The box's corner is mapped to the form's coordinates, in which the list's position is
        // compared. Only the centre of the list has to fall inside the box, so the two need not
        // have the same size.
        const QRect shownBox(box->mapTo(form.get(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(shownBox.contains(list->geometry().center()))
            << shownBox.x() << "," << shownBox.y() << " " << list->x() << "," << list->y();
    }
}

// Sharing a list is not enough to keep it open: from type 1 to type 5 DiaList closes, although
// type 5 uses it for Edit23, because it was opened for Edit3. Choosing the same type again leaves
// the list open.
INSTANTIATE_TEST_SUITE_P(
    Types, PickerFollowTest,
    ::testing::Values(
        FollowCase{"PipeDiameterToCondensation", 1, &TForm1::Edit3, &TForm1::DiaList, 2, true},
        FollowCase{"PipeDiameterToFreezing", 2, &TForm1::Edit3, &TForm1::DiaList, 4, true},
        FollowCase{"PairDiameterToCondensation", 5, &TForm1::Edit23, &TForm1::DiaList, 2, false},
        FollowCase{"PipeDiameterToChannel", 1, &TForm1::Edit3, &TForm1::DiaList, 5, false},
        FollowCase{"SupplyTempToNormFlux", 5, &TForm1::Edit24, &TForm1::TempList, 1, false},
        FollowCase{"PairDiameterToItsOwnType", 5, &TForm1::Edit23, &TForm1::DiaList, 5, true}),
    [](const auto& info) { return info.param.name; });

// Refilled for the new type, a list that stays still shows the value of the
// box it was opened for, and writes into that box.
TEST_F(PickerFlowTest, AListThatStaysKeepsItsTargetAndValue) {
    ChooseType(1);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    ChooseType(2);
    ASSERT_TRUE(form->DiaList->isVisible());
    // The list now holds the 25 diameters of type 2. Refilling a combo box disturbs its current
    // item, so the target and the 108 of the box are checked after the switch, and the pick then
    // shows where the value is written.
    EXPECT_EQ(form->DiaList->count(), 25);
    EXPECT_EQ(form->DiaListTarget, 3);
    EXPECT_EQ(form->DiaList->currentText(), "108");
    Pick(form->DiaList, "57");
    EXPECT_EQ(form->Edit3->text(), "57");
}

// A picker opens on the item that equals its box's value, read as a number,
// or on no item when the list has none: it never shows a value that the
// calculation would not use.
struct OpenValueCase {
    const char* name;
    int type;
    // Index of the box in InputEdits, also passed to SetText.
    int field;
    const char* boxText;  // written by the program; empty keeps the designed text
    QComboBox* TForm1::*list;
    const char* shown;  // empty: no item
};

class PickerOpenValueTest : public WindowFixture,
                            public ::testing::WithParamInterface<OpenValueCase> {};

// The value is put in with SetText because keys do not change the read-only boxes. It has to be
// there before the click, since opening the list is what selects the matching item.
TEST_P(PickerOpenValueTest, ShowsTheItemOfTheBoxsValue) {
    const auto& c = GetParam();
    ChooseType(c.type);
    if (*c.boxText != '\0') {
        form->SetText(c.field, c.boxText);
    }
    QComboBox* list = form.get()->*c.list;
    QTest::mouseClick(form->InputEdits[c.field], Qt::LeftButton);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentText(), c.shown);
    // With no item selected the text is empty and the index is -1. Checking both tells this state
    // from an item that merely has an empty text.
    EXPECT_EQ(list->currentIndex(), *c.shown == '\0' ? -1 : list->findText(c.shown));
}

// The match is by number and not by text: "219,0" selects the item "219". A value that is missing
// from the list selects nothing, as 100 does in type 2. The diameters on offer depend on the type,
// so 15 is found in type 1 but not in type 5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PickerOpenValueTest,
    ::testing::Values(
        OpenValueCase{"PipeOnNormFlux", 1, PipeDiameter, "", &TForm1::DiaList, "108"},
        OpenValueCase{"PipeOnCondensation", 2, PipeDiameter, "", &TForm1::DiaList, "108"},
        OpenValueCase{"PipeOnSurfaceTemp", 3, PipeDiameter, "", &TForm1::DiaList, "108"},
        OpenValueCase{"PipeOnFreezing", 4, PipeDiameter, "", &TForm1::DiaList, "108"},
        OpenValueCase{"PairOnChannel", 5, PairDiameter, "", &TForm1::DiaList, "108"},
        OpenValueCase{"SupplyOnChannel", 5, SupplyTemp, "", &TForm1::TempList, "65"},
        OpenValueCase{"SmallestPipe", 1, PipeDiameter, "15", &TForm1::DiaList, "15"},
        OpenValueCase{"WrittenWithDecimals", 1, PipeDiameter, "219,0", &TForm1::DiaList, "219"},
        OpenValueCase{"NotAStandardDiameter", 2, PipeDiameter, "100", &TForm1::DiaList, ""},
        OpenValueCase{"BelowTheChannelRange", 5, PairDiameter, "15", &TForm1::DiaList, ""},
        OpenValueCase{"SupplyAfterAPick", 5, SupplyTemp, "110", &TForm1::TempList, "110"},
        OpenValueCase{"SupplyNotOnTheList", 5, SupplyTemp, "70", &TForm1::TempList, ""}),
    [](const auto& info) { return info.param.name; });

// The wheel turned while the pointer rests on a closed list changes nothing
// until the user has clicked the list.
struct WheelCase {
    const char* name;
    int type;
    TForm1::Edit* TForm1::*opener;  // the box whose click shows the list, if any
    QComboBox* TForm1::*list;
    bool clickedFirst;
    int indexAfter;  // -2: the index it had
};

class ListWheelTest : public WindowFixture, public ::testing::WithParamInterface<WheelCase> {
protected:
    // One notch of the wheel towards the user, over the middle of the list.
    void TurnWheel(QComboBox* list) {
        // The event carries the same point twice, in the list's own coordinates and in those of
        // the screen.
        const QPoint middle = list->rect().center();
        // Qt counts wheel angles in eighths of a degree, so 120 is the usual notch of 15 degrees;
        // the minus sign turns it towards the user.
        QWheelEvent wheel(middle, list->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Delivered directly and before the call returns, so the index can be read straight
        // afterwards.
        QApplication::sendEvent(list, &wheel);
    }
};

TEST_P(ListWheelTest, TurnsOnlyAListTheUserHasClicked) {
    const auto& c = GetParam();
    ChooseType(c.type);
    // The region list is visible as soon as its type is chosen and has no opener; the pickers
    // appear only after a click on their box.
    if (c.opener) {
        QTest::mouseClick(form.get()->*c.opener, Qt::LeftButton);
    }
    QComboBox* list = form.get()->*c.list;
    ASSERT_TRUE(list->isVisible());
    // The wheel alone never takes the focus to a list.
    EXPECT_NE(list->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    // The click opens the popup and Escape closes it without a choice. What is left is a closed
    // list that has the focus, the one state in which the wheel may turn it.
    if (c.clickedFirst) {
        QTest::mouseClick(list, Qt::LeftButton);
        ASSERT_TRUE(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(list->hasFocus());
    }
    // Taken after the click and Escape, so that only the effect of the wheel is measured.
    const int before = list->currentIndex();
    TurnWheel(list);
    // The marker for "unchanged" is -2 because -1 is a real index, that of a list with no item
    // selected.
    EXPECT_EQ(list->currentIndex(), c.indexAfter == -2 ? before : c.indexAfter);
    // Qt passes a wheel event that a widget ignores on to its parents, so the notch must not
    // switch the calculation type either.
    EXPECT_EQ(form->State().CurCalcType, c.type);
}

// In the first four rows the list was never clicked and must keep its index. In the last, one
// notch towards the user selects the next item, which is index 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListWheelTest,
    ::testing::Values(WheelCase{"RegionOnNormFlux", 1, nullptr, &TForm1::RegK_List, false, -2},
                      WheelCase{"RegionOnChannel", 5, nullptr, &TForm1::RegK_List, false, -2},
                      WheelCase{"DiameterPicker", 1, &TForm1::Edit3, &TForm1::DiaList, false, -2},
                      WheelCase{"SupplyTempPicker", 5, &TForm1::Edit24, &TForm1::TempList, false,
                                -2},
                      WheelCase{"ClickedRegionTurns", 1, nullptr, &TForm1::RegK_List, true, 1}),
    [](const auto& info) { return info.param.name; });

// Each box is compared with its own text from just before the key, so the test does not depend on
// the designed values.
TEST_F(PickerFlowTest, ReadOnlyBoxesIgnoreTyping) {
    ChooseType(5);
    for (auto* box : {form->Edit23, form->Edit24, form->Edit27}) {
        const QString before = box->text();
        QTest::keyClicks(box, "9");
        EXPECT_EQ(box->text(), before);
    }
}

}  // namespace
}  // namespace rezadiv::testing
