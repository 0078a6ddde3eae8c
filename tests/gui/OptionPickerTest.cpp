// The option labels, the recommendation of the surface temperature, and the
// diameter and temperature pickers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include <functional>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

using OptionTest = WindowFixture;

TEST_F(OptionTest, TypeTwoStaysIndoors) {
    ChooseType(2);
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Stat_Lab->Caption(), "Расположение\nв помещении");
    EXPECT_EQ(form->Stat_Lab->Tag(), 1);
    EXPECT_EQ(form->State().StatFlag[2], 1);
}

struct ToggleCase {
    const char* name;
    int type;
    TForm1::Label* TForm1::*label;
    std::array<int, CalcTypeCount> CalcState::*flag;
    const char* before;
    const char* after;
};

class OptionToggleTest : public WindowFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OptionToggleTest, EachClickFlipsCaptionTagAndTheTypesFlag) {
    const auto& c = GetParam();
    ChooseType(c.type);
    TForm1::Label* label = form.get()->*c.label;
    const auto flagOf = [&] { return (form->State().*c.flag)[c.type]; };
    EXPECT_EQ(label->Caption(), c.before);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Caption(), c.after);
    EXPECT_EQ(label->Tag(), 1);
    EXPECT_EQ(flagOf(), 1);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Caption(), c.before);
    EXPECT_EQ(label->Tag(), 0);
    EXPECT_EQ(flagOf(), 0);
}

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

TEST_F(OptionTest, EachTypeKeepsItsOwnOptions) {
    ChooseType(1);
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    ChooseType(5);
    EXPECT_EQ(form->TimeLab->Caption(), "Число часов работы\nне более 5000 в год");
    EXPECT_EQ(form->TimeLab->Tag(), 0);
    ChooseType(3);
    EXPECT_EQ(form->Type_Lab->Caption(), "Покрытие\nнеметалл");
    ChooseType(1);
    EXPECT_EQ(form->TimeLab->Caption(), "Число часов работы\nсвыше 5000 в год");
    EXPECT_EQ(form->Type_Lab->Caption(), "Покрытие\nметалл");
    EXPECT_EQ(form->State().TimeFlag, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
}

// A user's steps on the screen of type 3, and the recommendation they leave
// on the surface temperature panel and box.
struct HintCase {
    const char* name;
    bool indoors;
    bool metal;
    const char* coolant;  // typed into Edit4 after the options are set
    const char* hint;
};

class SurfaceTempHintTest : public WindowFixture, public ::testing::WithParamInterface<HintCase> {};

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

TEST_F(HintTest, TypingOnAnIndoorScreenOfAnotherTypeRewritesTheHiddenHint) {
    ChooseType(2);
    Type(form->Edit4, "50");
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +35С");
    ChooseType(1);
    Type(form->Edit4, "50");
    Type(form->Edit4, "150");
    EXPECT_EQ(form->Edit7->HintText(), "Рекомендуется +35С");
}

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
    ASSERT_FALSE(list->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->pos(), c.place);
    Pick(list, c.item);
    EXPECT_EQ(box->text(), c.item);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(form->Edit27->text(), "50");
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, PickerTest,
    ::testing::Values(
        PickerCase{"PipeDiameter", 1, &TForm1::Edit3, &TForm1::DiaList, {597, 105}, "219"},
        PickerCase{"PairDiameter", 5, &TForm1::Edit23, &TForm1::DiaList, {689, 233}, "42"},
        PickerCase{"SupplyTemp", 5, &TForm1::Edit24, &TForm1::TempList, {646, 265}, "110"}),
    [](const auto& info) { return info.param.name; });

using PickerFlowTest = WindowFixture;

TEST_F(PickerFlowTest, APickedDiameterIsCalculatedInMetres) {
    ChooseType(1);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    Pick(form->DiaList, "57");
    Calculate();
    EXPECT_EQ(form->State().CalcRecords[1][PipeDiameter], 0.057);
    EXPECT_EQ(form->Edit3->text(), "57");
}

TEST_F(PickerFlowTest, AnOpenListSurvivesATypeChangeAndKeepsItsTarget) {
    ChooseType(1);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    ChooseType(5);
    EXPECT_TRUE(form->DiaList->isVisible());
    EXPECT_EQ(form->DiaList->count(), 20);
    EXPECT_EQ(form->DiaListTarget, 3);
    Pick(form->DiaList, "273");
    EXPECT_EQ(form->Edit3->text(), "273");
    EXPECT_EQ(form->Edit23->text(), "108");
}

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
