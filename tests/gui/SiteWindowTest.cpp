#include <gtest/gtest.h>

#include <QTest>

#include <ostream>
#include <vector>

#include "ScriptedSiteChooser.h"
#include "WindowFixture.h"
#include "app/SiteDialog.h"
#include "report/ReportContent.h"
#include "screen/ScreenProtocol.h"

namespace rezadiv::testing {
namespace {

class SiteWindowTest : public WindowFixture {
protected:
    ScriptedSiteChooser& Answer(std::vector<std::optional<SiteChoice>> answers) {
        return AnswerSites(form->SiteChooser1, std::move(answers));
    }
    void ClickSite() { QTest::mouseClick(form->Site_Lab, Qt::LeftButton); }
    QString Air() const { return form->Edit1->text(); }
    QString AirHint() const { return form->Edit1->HintText(); }
};

// The tests compare stations by address, so they rely on FindStation giving the same pointer for
// 282 each time.
const ClimateStation* Moscow() {
    return FindStation(282);
}

TEST_F(SiteWindowTest, ASiteFillsTheAirOfEachTypeOutdoorsAndNamesItsSource) {
    // One answer is enough for the whole test: only the click on the site label asks, while
    // changing the type or the season does not.
    Answer({SiteChoice{Moscow()}});
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: —"));
    ChooseType(4);
    ClickSite();
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Москва"));
    EXPECT_EQ(Air(), QStringLiteral("-23"));
    EXPECT_EQ(AirHint(), QStringLiteral("−23 °C: Москва, температура наиболее холодной пятидневки "
                                        "обеспеченностью 0,92, СП 131.13330.2025"));
    EXPECT_TRUE(form->Edit1->ShowHint());
    // The same site gives another figure for each type: -23 for type 4, 24,8 for type 3, and 5,9
    // for type 1 working all year.
    ChooseType(3);
    EXPECT_EQ(Air(), QStringLiteral("24,8"));
    ChooseType(1);
    EXPECT_EQ(Air(), QStringLiteral("5,9"));
    EXPECT_TRUE(form->Season_Pan->isVisible());
    EXPECT_EQ(form->Season_Lab->Caption(), QStringLiteral("Работает круглый год"));
    // Only in the heating period: the mean of that period.
    QTest::mouseClick(form->Season_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Season_Lab->Caption(), QStringLiteral("Работает в отопительный период"));
    EXPECT_EQ(Air(), QStringLiteral("-1,7"));
    // Indoors the box holds the room's air again, and the season has no say.
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_FALSE(form->Season_Pan->isVisible());
    EXPECT_EQ(AirHint(), QString());
    // Condensation is always indoors: the site leaves its air alone.
    ChooseType(2);
    EXPECT_EQ(AirHint(), QString());
}

// The hours option stays the designer's; the season row's hint says where
// the hours of the season take the other table. Москва's heating period is
// 202 days × 24 = 4848 h.
TEST_F(SiteWindowTest, TheSeasonRowsHintNamesTheTableOfItsHours) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(1);
    const rezadiv::OptionChoices start = form->State().CurrentOptions();
    EXPECT_EQ(form->Season_Pan->HintText(),
              QStringLiteral("Работает круглый год: 8760 ч в год, по нормам свыше 5000 часов; "
                             "выбрано не более 5000 часов"));
    EXPECT_TRUE(form->Season_Pan->ShowHint());
    ClickSite();
    QTest::mouseClick(form->Season_Lab, Qt::LeftButton);
    EXPECT_EQ(form->Season_Pan->HintText(), QString());
    EXPECT_FALSE(form->Season_Pan->ShowHint());
    QTest::mouseClick(form->TimeLab, Qt::LeftButton);
    EXPECT_EQ(form->Season_Pan->HintText(),
              QStringLiteral("Работает в отопительный период: 4848 ч в год, по нормам не более "
                             "5000 часов; выбрано свыше 5000 часов"));
    // The option is the designer's: the hint changes nothing of it.
    EXPECT_TRUE(form->State().CurrentOptions().over5000Hours);
    EXPECT_FALSE(start.over5000Hours);
}

// The window has one air box for all its screens: a site's figure belongs to
// the screen whose criterion takes it, and never stays as the air of another
// screen, of a room, of condensation or of the channel.
struct AirSequence {
    const char* name;
    std::vector<int> steps;  // a type to show, or 0 for a click on the location
    const char* air;
};

void PrintTo(const AirSequence& c, std::ostream* os) {
    *os << c.name;
}

class SiteAirSequenceTest : public SiteWindowTest,
                            public ::testing::WithParamInterface<AirSequence> {};

TEST_P(SiteAirSequenceTest, EachScreenKeepsItsOwnAir) {
    const AirSequence& c = GetParam();
    Answer({SiteChoice{Moscow()}});
    ChooseType(1);
    ClickSite();
    for (const int step : c.steps) {
        if (step == 0) {
            QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
        } else {
            ChooseType(step);
        }
    }
    EXPECT_EQ(Air(), QString::fromUtf8(c.air));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SiteAirSequenceTest,
    ::testing::Values(AirSequence{"NormsOutdoors", {}, "5,9"},
                      AirSequence{"FreezingThenSurfaceIndoors", {4, 3, 0}, "20"},
                      AirSequence{"FreezingThenSurfaceOutdoors", {4, 3}, "24,8"},
                      AirSequence{"NormsIndoors", {0}, "20"},
                      AirSequence{"CondensationAfterTheNorms", {2}, "20"},
                      AirSequence{"CondensationAfterFreezing", {4, 2}, "20"},
                      AirSequence{"ChannelThenCondensation", {5, 2}, "20"},
                      AirSequence{"FreezingAgainAfterCondensation", {2, 4}, "-23"},
                      AirSequence{"NormsAgainAfterTheRoom", {3, 0, 1}, "5,9"}),
    [](const auto& info) { return info.param.name; });

// 133 mm at 180 °C indoors under a metal cover with a surface of 45 °C: at
// the room's 20 °C the pipe takes 34,1 mm, not the 13,9 mm of the freezing
// screen's -23 °C.
TEST_F(SiteWindowTest, TheRoomAfterFreezingComputesAtTheRoomsAir) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(4);
    ClickSite();
    ChooseType(3);
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    Pick(form->DiaList, QStringLiteral("133"));
    Type(form->Edit4, QStringLiteral("180"));
    Type(form->Edit7, QStringLiteral("45"));
    QTest::mouseClick(form->Type_Lab, Qt::LeftButton);
    Calculate();
    EXPECT_EQ(form->State().CalcRecords[3][AirTemp], 20.0);
    EXPECT_EQ(form->Res_Lab->Caption(), QStringLiteral("Толщина тепловой изоляции = 34,1 мм"));
    EXPECT_TRUE(form->Cyl_Lab->Caption().contains(QStringLiteral("133×40")))
        << form->Cyl_Lab->Caption().toStdString();
}

// Water at 5 °C in a room of 20 °C and 75 %: condensation needs insulation,
// which the 5,9 °C of the norms' screen would have excluded.
TEST_F(SiteWindowTest, CondensationAfterTheNormsComputesAtTheRoomsAir) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(1);
    ClickSite();
    ChooseType(2);
    Type(form->Edit4, QStringLiteral("5"));
    Calculate();
    EXPECT_EQ(form->State().CalcRecords[2][AirTemp], 20.0);
    EXPECT_EQ(boxes.TakeTexts(), QStringList{});
    EXPECT_NE(form->Res_Lab->Caption(), QStringLiteral("Толщина тепловой изоляции = 0,0 мм"));
}

// A screen calculated at the site's figure brings the figure back with its
// calculation, and the next screen still finds the room's air beneath it.
TEST_F(SiteWindowTest, ACalculationAtTheFigureLeavesTheRoomsAirBeneathIt) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(4);
    ClickSite();
    Calculate();
    boxes.TakeTexts();
    ChooseType(2);
    EXPECT_EQ(Air(), QStringLiteral("20"));
    ChooseType(4);
    EXPECT_EQ(Air(), QStringLiteral("-23"));
    ChooseType(3);
    QTest::mouseClick(form->Stat_Lab, Qt::LeftButton);
    EXPECT_EQ(Air(), QStringLiteral("20"));
}

TEST_F(SiteWindowTest, AValueTypedOverTheFigureWinsAndTheHintSaysSo) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(4);
    ClickSite();
    Type(form->Edit1, QStringLiteral("-30"));
    EXPECT_EQ(AirHint(), QStringLiteral("Задана вручную; по пункту строительства −23 °C: Москва, "
                                        "температура наиболее холодной пятидневки обеспеченностью "
                                        "0,92, СП 131.13330.2025"));
    Calculate();
    EXPECT_EQ(form->State().CalcRecords[4][AirTemp], -30.0);
    // Back on the screen, the typed value stays.
    ChooseType(1);
    // Leaving type 4 and returning must bring back the calculated -30, not the site's -23.
    ChooseType(4);
    EXPECT_EQ(Air(), QStringLiteral("-30"));
}

TEST_F(SiteWindowTest, NoSiteGivesTheBoxBackAndCancelKeepsTheSite) {
    // An empty optional is a cancelled question and changes nothing; a SiteChoice holding null is
    // the choice of no site and takes the site away.
    auto& chooser = Answer({SiteChoice{Moscow()}, std::nullopt, SiteChoice{nullptr}});
    ChooseType(4);
    // Kept for the end of the test: removing the site must restore this text, not leave -23
    // behind.
    const QString typed = Air();
    ClickSite();
    EXPECT_EQ(Air(), QStringLiteral("-23"));
    ClickSite();  // cancelled
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Москва"));
    ClickSite();  // no site
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: —"));
    EXPECT_EQ(Air(), typed);
    EXPECT_EQ(AirHint(), QString());
    ASSERT_EQ(chooser.asked.size(), 3u);
    EXPECT_EQ(chooser.asked[0], nullptr);
    EXPECT_EQ(chooser.asked[1], Moscow());
}

TEST_F(SiteWindowTest, TheReportNamesTheSiteAndTheFigureUsed) {
    Answer({SiteChoice{Moscow()}});
    ChooseType(4);
    ClickSite();
    Calculate();
    const ReportCalculation report = ReportCalculationOf(form->State(), "");
    EXPECT_EQ(report.siteLine,
              "Пункт строительства: Москва (Московская), СП 131.13330.2025; температура воздуха "
              "−23 °C — температура наиболее холодной пятидневки обеспеченностью 0,92");
    EXPECT_EQ(form->State().CalcRecords[4][AirTemp], -23.0);
}

// The site's subject proposes the region of the norms and the channel; the
// designer may choose another, and the hint tells which it is.
TEST_F(SiteWindowTest, ASiteProposesTheRegionOfItsSubject) {
    const ClimateStation* turukhansk = StationsNamed("Туруханск").front();
    Answer({SiteChoice{turukhansk}, SiteChoice{Moscow()}});
    ChooseType(1);
    EXPECT_EQ(form->RegK_List->currentIndex(), 0);
    EXPECT_EQ(form->RegK_Pan->HintText(), QString());
    const QRect panel = form->RegK_Pan->geometry();
    ClickSite();
    EXPECT_EQ(form->RegK_List->currentIndex(), 3);
    EXPECT_EQ(form->RegK_List->currentText(), QStringLiteral("Восточная Сибирь"));
    EXPECT_EQ(form->RegK_Pan->HintText(),
              QStringLiteral("Район по субъекту пункта строительства (Красноярский).\n"
                             "Районы Крайнего Севера и приравненные к ним местности по субъекту "
                             "не определить: их выбирает проектировщик."));
    EXPECT_EQ(form->RegK_List->toolTip(), form->RegK_Pan->HintText());
    EXPECT_EQ(form->RegK_Pan->geometry(), panel);
    Calculate();
    EXPECT_EQ(form->State().Region, 3);
    // 116 by the table at the window's 300 °C and 108 mm, 0,98 of it in
    // Восточная Сибирь outdoors.
    EXPECT_NEAR(form->State().CalcRecords[1][HeatLossNorm], 113.68, 1e-9);
    // The protocol of the window's calculation says where the region came from.
    const auto protocol = ScreenProtocolPipe(form->State(), *form);
    ASSERT_TRUE(std::holds_alternative<ProtocolPipe>(protocol));
    EXPECT_TRUE(std::get<ProtocolPipe>(protocol).result.run.regionFromSite);
    // The regions of the Far North are the designer's.
    form->RegK_List->setCurrentIndex(5);
    emit form->RegK_List->activated(5);
    EXPECT_EQ(form->RegK_Pan->HintText(),
              QStringLiteral("Район выбран проектировщиком; по субъекту пункта строительства "
                             "(Красноярский) — Восточная Сибирь.\n"
                             "Районы Крайнего Севера и приравненные к ним местности по субъекту "
                             "не определить: их выбирает проектировщик."));
    // Another site proposes its own.
    ClickSite();
    EXPECT_EQ(form->RegK_List->currentIndex(), 0);
    // The channel reads the same list.
    ChooseType(5);
    EXPECT_TRUE(form->RegK_Pan->isVisible());
    EXPECT_EQ(form->RegK_List->currentIndex(), 0);
}

}  // namespace
}  // namespace rezadiv::testing
