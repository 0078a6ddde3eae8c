// The exit label ends the whole process. Each case runs in a child process
// that starts this test program afresh, builds the screen, clicks the label
// and must end with status 0 without closing the window or asking anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <cstdlib>
#include <ostream>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

// Statuses the child ends with when the program does more than end.
constexpr int WindowClosed = 3;
constexpr int QuitByTheLoop = 4;
constexpr int WindowOpened = 5;

// Ends the child at once, with its own status, when the main window gets a
// close event or another window opens (a question, for instance).
class EndingWatch : public QObject {
public:
    explicit EndingWatch(QWidget& mainWindow) : mainWindow_(mainWindow) {
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] { std::_Exit(QuitByTheLoop); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == &mainWindow_) {
            std::_Exit(WindowClosed);
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget != &mainWindow_) {
            std::_Exit(WindowOpened);
        }
        return false;
    }

private:
    QWidget& mainWindow_;
};

struct ExitCase {
    const char* name;
    // Clicks that build the screen the exit label is clicked on.
    void (*prepare)(TForm1&);
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class ExitLabelDeathTest : public WindowFixture, public ::testing::WithParamInterface<ExitCase> {
protected:
    static void SetUpTestSuite() {
        // The child starts the program anew instead of copying a process
        // that runs the toolkit's threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void ClickExitLabel() {
        GetParam().prepare(*form);
        EndingWatch watch(*form);
        QTest::mouseClick(form->Label4, Qt::LeftButton);
    }
};

TEST_P(ExitLabelDeathTest, EndsTheProcessWithStatusZero) {
    EXPECT_EXIT(ClickExitLabel(), ::testing::ExitedWithCode(0), "");
    // The window of this process stays as it was.
    EXPECT_TRUE(form->isVisible());
}

void Nothing(TForm1&) {}
void ShowUserGuide(TForm1& f) {
    QTest::mouseClick(f.Label5, Qt::LeftButton);
}
void ShowChannelScreen(TForm1& f) {
    QTest::mouseClick(f.RegLab5, Qt::LeftButton);
}
void OpenDiameterPickerOnAPage(TForm1& f) {
    QTest::mouseClick(f.RegLab1, Qt::LeftButton);
    QTest::mouseClick(f.Edit3, Qt::LeftButton);
    QTest::mouseClick(f.Label1, Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ExitLabelDeathTest,
    ::testing::Values(ExitCase{"AtStart", Nothing}, ExitCase{"OnAPage", ShowUserGuide},
                      ExitCase{"OnACalculationScreen", ShowChannelScreen},
                      ExitCase{"WithAPickerOpenOnAPage", OpenDiameterPickerOnAPage}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
