// The window between runs: the site and each screen's inputs and options come
// back at the next start, a damaged settings file changes nothing, and
// "Новый расчет" returns every screen to its start values.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedSiteChooser.h"
#include "WindowFixture.h"
#include "app/StaleLine.h"
#include "engine/ClimateStations.h"

namespace rezadiv::testing {
namespace {

// The tests compare these captions whole, line breaks included. Outdoors and UpTo5000 are the
// start values of screens 3 and 1; one click on the label turns them into Indoors and Over5000.
const QString NoResult = QStringLiteral("Толщина тепловой изоляции = 0,0 мм");
const QString Indoors = QStringLiteral("Расположение\nв помещении");
const QString Outdoors = QStringLiteral("Расположение\nна открытом воздухе");
const QString Over5000 = QStringLiteral("Число часов работы\nсвыше 5000 в год");
const QString UpTo5000 = QStringLiteral("Число часов работы\nне более 5000 в год");

class KeptSessionWindowTest : public WindowFixture {
protected:
    // Ends the running window as the user closes it and starts the program
    // again on the scratch settings, never on the user's own.
    void Restart() {
        // The new window is built before the assignment destroys the old one, so what it is to
        // read back must be on disk once close() returns; anything written in the old destructor
        // would come too late.
        form->close();
        form = std::make_unique<TForm1>(nullptr, settingsPath);
        form->show();
        // A failed ASSERT leaves only Restart(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->DesignComplete(); }));
    }
    void ChooseMaykop() {
        // The answer must be in place before the click, since mouseClick runs the label's handler
        // before it returns.
        AnswerSites(form->SiteChooser1, {SiteChoice{FindStation(1)}});
        QTest::mouseClick(form->Site_Lab, Qt::LeftButton);
    }

    // Must stay declared before settingsPath, whose initializer asks it for the path.
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("rezadiv.ini");
};

TEST_F(KeptSessionWindowTest, TheNextStartShowsTheSiteAndEachScreenAsLeft) {
    // The base fixture cannot know settingsPath, so this first restart puts a window on the
    // scratch file before anything is entered.
    Restart();
    ChooseMaykop();
    ChooseType(3);
    // Each value differs from its start value (95 against 300, 40,5 against 20, Indoors against
    // Outdoors), so a screen that merely starts afresh fails the checks below.
    Type(form->Edit4, QStringLiteral("95"));
    Type(form->Edit7, QStringLiteral("40,5"));
    form->Stat_LabClick();
    Calculate();
    // Type 1 is left on the screen, typed but not calculated.
    ChooseType(1);
    form->TimeLabClick();
    Pick(form->RegK_List, QStringLiteral("Урал"));
    Type(form->Edit4, QStringLiteral("130"));
    boxes.TakeTexts();
    Restart();
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Майкоп"));
    // Chosen explicitly, so the test does not depend on which screen the new window opens with.
    ChooseType(1);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("130"));
    EXPECT_EQ(form->TimeLab->Caption(), Over5000);
    EXPECT_EQ(form->RegK_List->currentText(), QStringLiteral("Урал"));
    // No result is shown for inputs nobody has calculated in this run.
    EXPECT_EQ(form->Res_Lab->Caption(), NoResult);
    EXPECT_FALSE(form->Cyl_Lab->isVisible());
    EXPECT_FALSE(ShownAsStale(*form->Res_Lab));
    ChooseType(3);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("95"));
    EXPECT_EQ(form->Edit7->text(), QStringLiteral("40,5"));
    EXPECT_EQ(form->Stat_Lab->Caption(), Indoors);
    // Type 3 was calculated before the restart, yet only its inputs return, not its result.
    EXPECT_EQ(form->Res_Lab->Caption(), NoResult);
}

struct SettingsFileCase {
    const char* name;
    QByteArray content;
};

class KeptSessionFileTest : public KeptSessionWindowTest,
                            public ::testing::WithParamInterface<SettingsFileCase> {};

TEST_P(KeptSessionFileTest, ADamagedOrForeignFileStartsTheWindowAsAlways) {
    // Written and closed before Restart(), so that the bytes are on disk when the window is
    // constructed.
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    Restart();
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: —"));
    ChooseType(3);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("300"));
    EXPECT_EQ(form->Edit7->text(), QStringLiteral("20"));
    EXPECT_EQ(form->Stat_Lab->Caption(), Outdoors);
    ChooseType(1);
    EXPECT_EQ(form->TimeLab->Caption(), UpTo5000);
    EXPECT_EQ(form->RegK_List->currentIndex(), 0);
}

// Binary needs its explicit length of 9: the data begins with a zero byte, and without the length
// QByteArray would stop there and leave the file empty. In ForeignValues, 1e999 is beyond the
// range of a double. The unquoted commas of the last case make QSettings read a list where one
// text is expected.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptSessionFileTest,
    ::testing::Values(
        SettingsFileCase{"Binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x7f", 9)},
        SettingsFileCase{"ForeignValues",
                         "[window]\nsite=999999\nregion=42\ntype3/coolant=hot\n"
                         "type3/surface=1e999\ntype3/location=sideways\ntype1/hours=often\n"},
        SettingsFileCase{"ListsInsteadOfTexts",
                         "[window]\ntype3/coolant=95, 96\nregion=1, 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptSessionWindowTest, NewCalculationReturnsEveryScreenToItsStart) {
    ChooseMaykop();
    ChooseType(1);
    Type(form->Edit4, QStringLiteral("95"));
    form->TimeLabClick();
    Calculate();
    ChooseType(3);
    Type(form->Edit4, QStringLiteral("77"));
    form->Stat_LabClick();
    Calculate();
    boxes.TakeTexts();
    // Clicked while screen 3 shows; the checks after ChooseType(1) prove that the reset also
    // reaches a screen that is not showing.
    QTest::mouseClick(form->NewButton, Qt::LeftButton);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("300"));
    EXPECT_EQ(form->Stat_Lab->Caption(), Outdoors);
    EXPECT_EQ(form->Res_Lab->Caption(), NoResult);
    EXPECT_FALSE(form->Cyl_Lab->isVisible());
    ChooseType(1);
    EXPECT_EQ(form->Edit4->text(), QStringLiteral("300"));
    EXPECT_EQ(form->TimeLab->Caption(), UpTo5000);
    EXPECT_EQ(form->Res_Lab->Caption(), NoResult);
    // The site is the object's: it stays.
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Майкоп"));
}

TEST_F(KeptSessionWindowTest, NewCalculationOverlapsNothingOnAnyScreen) {
    for (int type = 1; type <= 5; ++type) {
        ChooseType(type);
        const QRect button = form->NewButton->geometry();
        ASSERT_TRUE(form->NewButton->isVisible());
        // Its caption fits.
        EXPECT_LE(form->NewButton->sizeHint().width(), button.width());
        EXPECT_TRUE(QRect(0, 0, TForm1::ClientWidth, TForm1::ClientHeight).contains(button));
        // Direct children only, because their geometry is in the same window coordinates as the
        // button's.
        for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The background and the frame of the right half hold it.
            if (other == form->NewButton || !other->isVisible() ||
                other->geometry().contains(button)) {
                continue;
            }
            // Touching edges pass: a button covering x 0 to 9 does not intersect a neighbour that
            // starts at x 10, while one shared pixel fails.
            EXPECT_FALSE(other->geometry().intersects(button))
                << "type " << type << ": " << other->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace rezadiv::testing
