// The widget layer on its own: caption breaking, clicks, hints and the
// application object.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <stdexcept>

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ToolkitTranslation.h"

namespace rezadiv::platform {
namespace {

struct BreakCase {
    const char* name;
    const char* caption;
    int widthInChars;  // in widths of "x"
    bool wordWrap;
    QStringList lines;
};

class BreakLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, BreaksAtBlanksAndLineBreaks) {
    const auto& c = GetParam();
    // A monospaced face makes the widths countable.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString(c.widthInChars, u'x'));
    EXPECT_EQ(Label::BreakLines(QString::fromUtf8(c.caption), metrics, width, c.wordWrap), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "ab cd", 5, true, {"ab cd"}},
        BreakCase{"BreaksBeforeTheWordThatOverflows", "ab cd ef", 5, true, {"ab cd", "ef"}},
        BreakCase{"DropsTheBlanksAtABreak", "ab   cd", 4, true, {"ab", "cd"}},
        BreakCase{"KeepsLeadingBlanksOfAParagraph",
                  "Расчет\n по нормам",
                  20,
                  true,
                  {"Расчет", " по нормам"}},
        BreakCase{"ALongWordStandsAlone", "a verylongword b", 6, true, {"a", "verylongword", "b"}},
        BreakCase{"KeepsTrailingBlanks", "Методические   ", 20, true, {"Методические   "}},
        BreakCase{"EmptyLinesStay", "a\n\nb", 5, true, {"a", "", "b"}},
        BreakCase{"WithoutWrapOnlyLineBreaksCount",
                  "Объект\nтруба и ещё",
                  3,
                  false,
                  {"Объект", "труба и ещё"}}),
    [](const auto& info) { return info.param.name; });

TEST(LabelTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    QWidget window;
    window.resize(200, 100);
    Label label(&window);
    label.setGeometry(0, 0, 100, 30);
    window.show();
    int clicks = 0;
    QObject::connect(&label, &Label::Click, [&clicks] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(ControlHintTest, ShowsAsToolTipOnlyWhileSwitchedOnForControlAndApplication) {
    auto& application = *static_cast<Application*>(QApplication::instance());
    QWidget window;
    window.resize(200, 100);
    Panel panel(&window);
    panel.setGeometry(0, 0, 100, 30);
    panel.SetHint(QStringLiteral("Для справки"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The tip on show before the pointer rests on the panel stays when the
    // panel shows none of its own.
    const auto hover = [&] {
        const QPoint global = panel.mapToGlobal(QPoint(5, 5));
        QToolTip::showText(global, QStringLiteral("-"), &window);
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), global);
        QApplication::sendEvent(&panel, &event);
        return QToolTip::text();
    };
    EXPECT_EQ(hover(), "Для справки");
    panel.SetShowHint(false);
    EXPECT_EQ(hover(), "-");
    EXPECT_EQ(panel.HintText(), "Для справки");
    panel.SetShowHint(true);
    application.SetShowHint(false);
    EXPECT_EQ(hover(), "-");
    application.SetShowHint(true);
    EXPECT_EQ(hover(), "Для справки");
    QToolTip::hideText();
}

TEST(ApplicationTest, AnExceptionFromAHandlerEndsTheLoopAndReachesTheCaller) {
    auto& application = *static_cast<Application*>(QApplication::instance());
    QTimer::singleShot(0, [] { throw std::runtime_error("broken handler"); });
    EXPECT_THROW(application.Run(), std::runtime_error);
    // The loop runs again normally afterwards.
    QTimer::singleShot(0, [&application] { application.exit(7); });
    EXPECT_EQ(application.Run(), 7);
}

TEST(ApplicationTest, KeepsTitleAndHelpFile) {
    auto& application = *static_cast<Application*>(QApplication::instance());
    application.SetTitle(QStringLiteral("Резадив"));
    application.SetHelpFile(QStringLiteral("ViroRuda.hlp"));
    EXPECT_EQ(application.Title(), "Резадив");
    EXPECT_EQ(application.HelpFile(), "ViroRuda.hlp");
    // The title is no name of the settings.
    EXPECT_EQ(QCoreApplication::applicationName(), "rezadiv");
}

// The settings (the list's recent files) are kept under the program's own
// name, set as the application object is made, not under the toolkit's
// "Unknown Organization".
TEST(ApplicationTest, KeepsTheSettingsUnderTheProgramsName) {
    EXPECT_EQ(QCoreApplication::organizationName(), "rezadiv");
    EXPECT_EQ(QCoreApplication::applicationName(), "rezadiv");
    EXPECT_TRUE(QSettings().fileName().endsWith("/rezadiv/rezadiv.conf"))
        << QSettings().fileName().toStdString();
}

QString CancelButtonText() {
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

struct TranslationCase {
    const char* name;
    const char* locale;
    bool installs;
};

class ToolkitTranslationTest : public ::testing::TestWithParam<TranslationCase> {};

// Only a Russian locale brings the toolkit's Russian texts in; removing the
// translation gives the standard buttons back the text they had.
TEST_P(ToolkitTranslationTest, ComesInForARussianLocaleOnly) {
    const auto& c = GetParam();
    const QString before = CancelButtonText();
    {
        ToolkitTranslation translation;
        EXPECT_EQ(translation.Install(QLocale(QString::fromLatin1(c.locale))), c.installs);
        EXPECT_EQ(translation.Installed(), c.installs);
        if (c.installs) {
            EXPECT_EQ(CancelButtonText(), "Отмена");
        } else {
            EXPECT_EQ(CancelButtonText(), before);
        }
    }
    EXPECT_EQ(CancelButtonText(), before);
}

INSTANTIATE_TEST_SUITE_P(Locales, ToolkitTranslationTest,
                         ::testing::Values(TranslationCase{"Russia", "ru_RU", true},
                                           TranslationCase{"RussianInUkraine", "ru_UA", true},
                                           TranslationCase{"English", "en_US", false},
                                           TranslationCase{"German", "de_DE", false},
                                           TranslationCase{"Ukrainian", "uk_UA", false}),
                         [](const auto& info) { return info.param.name; });

// The application set up as the program starts it (the test entry point
// does the same) speaks the user's language in the toolkit's own boxes and
// dialogs: Russian under ru_RU.UTF-8, the toolkit's English elsewhere.
TEST(ToolkitTranslationTest, FollowsTheEnvironmentLocale) {
    const bool russian = QLocale::system().language() == QLocale::Russian;
    EXPECT_EQ(CancelButtonText(), russian ? "Отмена" : "Cancel");
    QPrintDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), russian ? "Печать" : "Print");
}

}  // namespace
}  // namespace rezadiv::platform
