#include <gtest/gtest.h>

#include <QTest>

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

const ClimateStation* Moscow() {
    return FindStation(282);
}

TEST_F(SiteWindowTest, ASiteFillsTheAirOfEachTypeOutdoorsAndNamesItsSource) {
    Answer({SiteChoice{Moscow()}});
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: —"));
    ChooseType(4);
    ClickSite();
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Москва"));
    EXPECT_EQ(Air(), QStringLiteral("-23"));
    EXPECT_EQ(AirHint(), QStringLiteral("−23 °C: Москва, температура наиболее холодной пятидневки "
                                        "обеспеченностью 0,92, СП 131.13330.2025"));
    EXPECT_TRUE(form->Edit1->ShowHint());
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
    ChooseType(4);
    EXPECT_EQ(Air(), QStringLiteral("-30"));
}

TEST_F(SiteWindowTest, NoSiteGivesTheBoxBackAndCancelKeepsTheSite) {
    auto& chooser = Answer({SiteChoice{Moscow()}, std::nullopt, SiteChoice{nullptr}});
    ChooseType(4);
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
