// The lift and shadow of the menu labels, driven by pointer moves without a
// pressed button that the toolkit delivers to whatever control lies under
// the pointer, as it does for a user's mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

const QColor MediumGrey(160, 160, 164);
// The five labels of the menu and the label of the pipe list.
constexpr int MenuLabelCount = 6;

class MenuHighlightTest : public WindowFixture {
protected:
    // The toolkit drops a move to where the pointer already is, and the
    // pointer stays where the previous test left it.
    void SetUp() override {
        WindowFixture::SetUp();
        MoveTo(QPoint(5, 300));
    }

    // Moves the pointer to a point of the client area; the control that
    // lies there gets the move.
    void MoveTo(QPoint point) { QTest::mouseMove(form->windowHandle(), point); }

    // Moves the pointer onto a point of a control that nothing covers.
    void MoveOnto(QWidget* control, QPoint local) {
        const QPoint point = control->mapTo(form.get(), local);
        QWidget* hit = form->childAt(point);
        ASSERT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->objectName().toStdString() << " is covered by "
            << (hit ? hit->objectName().toStdString() : "nothing");
        MoveTo(point);
    }
    void MoveOnto(QWidget* control) { MoveOnto(control, control->rect().center()); }

    // What the window shows there once it has drawn what changed.
    QImage Shown(const QRect& area) {
        QTest::qWait(30);
        return form->screen()
            ->grabWindow(form->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    // A point of bare background, between the menu and the type labels.
    void MoveOntoBackground() { MoveOnto(form->Fon_Image, QPoint(197, 280)); }

    TForm1::Label* MenuLabel(int number) const {
        TForm1::Label* labels[] = {form->Label1, form->Label2, form->Label3,
                                   form->Label4, form->Label5, form->List_Lab};
        return labels[number - 1];
    }

    // The places of the menu labels when nothing is lifted.
    static QRect RestingPlace(int number) {
        const QRect places[] = {{16, 93, 349, 25},  {16, 161, 350, 25}, {16, 126, 340, 25},
                                {16, 234, 255, 27}, {16, 197, 340, 25}, {16, 283, 321, 25}};
        return places[number - 1];
    }

    void ExpectLifted(int number) {
        SCOPED_TRACE("label " + std::to_string(number) + " lifted");
        EXPECT_EQ(form->HoverItem, number);
        const QRect rest = RestingPlace(number);
        TForm1::Label* label = MenuLabel(number);
        EXPECT_EQ(label->geometry(), rest.translated(-2, -2));
        EXPECT_TRUE(form->Shadow_Lab->isVisible());
        EXPECT_EQ(form->Shadow_Lab->Caption(), label->Caption());
        EXPECT_EQ(form->Shadow_Lab->geometry(),
                  QRect(rest.x() + 2, rest.y() + 2, rest.width(), 24));
        for (int other = 1; other <= MenuLabelCount; ++other) {
            if (other != number) {
                EXPECT_EQ(MenuLabel(other)->geometry(), RestingPlace(other)) << other;
            }
        }
    }

    void ExpectNoneLifted() {
        SCOPED_TRACE("none lifted");
        EXPECT_EQ(form->HoverItem, 0);
        EXPECT_FALSE(form->Shadow_Lab->isVisible());
        for (int number = 1; number <= MenuLabelCount; ++number) {
            EXPECT_EQ(MenuLabel(number)->geometry(), RestingPlace(number)) << number;
        }
    }
};

struct LiftCase {
    const char* name;
    int number;
    const char* caption;
};

void PrintTo(const LiftCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuLabelLiftTest : public MenuHighlightTest,
                          public ::testing::WithParamInterface<LiftCase> {};

TEST_P(MenuLabelLiftTest, LiftsWithItsShadowAndComesBackOverTheBackground) {
    const auto& c = GetParam();
    ExpectNoneLifted();
    TForm1::Label* label = MenuLabel(c.number);
    ASSERT_EQ(label->Caption(), c.caption);

    MoveOnto(label);
    ExpectLifted(c.number);
    // Further moves over the lifted label change nothing.
    MoveOnto(label, QPoint(40, 12));
    MoveOnto(label, QPoint(60, 14));
    ExpectLifted(c.number);
    // Only the place changes, not the colour; the shadow keeps the silver.
    EXPECT_EQ(label->TextColor(), MediumGrey);
    EXPECT_EQ(form->Shadow_Lab->TextColor(), QColor(192, 192, 192));

    MoveOntoBackground();
    ExpectNoneLifted();
    // Lifting again starts from the resting place.
    MoveOnto(label);
    ExpectLifted(c.number);
}

INSTANTIATE_TEST_SUITE_P(Labels, MenuLabelLiftTest,
                         ::testing::Values(LiftCase{"Label1", 1, "Общие сведения о материале"},
                                           LiftCase{"Label2", 2, "Рекомедации по применению"},
                                           LiftCase{"Label3", 3, "Технические характеристики"},
                                           LiftCase{"Label4", 4, "Завершение работы "},
                                           LiftCase{"Label5", 5, "Методические указания         "},
                                           LiftCase{"List_Lab", 6, "Ведомость трубопроводов"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuHighlightTest, TheBackgroundLowersNothingWhenNothingIsLifted) {
    MoveOntoBackground();
    MoveOntoBackground();
    ExpectNoneLifted();
}

// The pointer goes straight from one label onto the next, never over the
// bare picture: the first comes down, the one under the pointer lifts.
TEST_F(MenuHighlightTest, MovingStraightOntoAnotherLabelLiftsThatOneAlone) {
    MoveOnto(form->Label1);
    ExpectLifted(1);
    MoveOnto(form->Label3);
    ExpectLifted(3);
    MoveOnto(form->Label4);
    ExpectLifted(4);
    MoveOntoBackground();
    ExpectNoneLifted();
}

// A click opens a page; the pointer goes on to read it and the menu shows
// every label once, at rest, with no shadow left behind on the picture.
TEST_F(MenuHighlightTest, AClickOnALiftedLabelShowsItsPageAndTheLabelComesDownOnThePage) {
    const QImage resting = Shown(RestingPlace(5).adjusted(-4, -4, 4, 4));
    MoveOnto(form->Label5);
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    EXPECT_TRUE(form->Memo4->isVisible());
    ExpectLifted(5);
    MoveOnto(form->Memo4);
    ExpectNoneLifted();
    EXPECT_EQ(Shown(RestingPlace(5).adjusted(-4, -4, 4, 4)), resting);
}

// The lift moves the label 2 px up, off a pointer on the lowest rows of its
// resting place, which the shadow then covers: the label stays up however the
// pointer moves there, without flickering.
TEST_F(MenuHighlightTest, APointerOnTheLabelsLowestRowsKeepsItLifted) {
    const QRect rest = RestingPlace(1);
    MoveTo(QPoint(100, rest.bottom()));
    ExpectLifted(1);
    EXPECT_EQ(form->childAt(100, rest.bottom()), form->Shadow_Lab);
    MoveTo(QPoint(120, rest.bottom()));
    MoveTo(QPoint(140, rest.bottom() - 1));
    ExpectLifted(1);
}

TEST_F(MenuHighlightTest, LeavingTheWindowLowersTheLabel) {
    MoveOnto(form->Label2);
    ExpectLifted(2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.get(), &leave);
    ExpectNoneLifted();
}

// The lifted label is drawn over its shadow and gets the pointer where
// they overlap; both stay between the picture and every other control.
TEST_F(MenuHighlightTest, TheShadowLiesOnThePictureBelowTheLiftedLabel) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{form->Fon_Image, form->Label1, form->Label2, form->Label3,
                                         form->Label4, form->Label5}) {
        EXPECT_TRUE(control->hasMouseTracking()) << control->objectName().toStdString();
    }
    MoveOnto(form->Label1);
    ExpectLifted(1);
    std::vector<QWidget*> stack;
    for (QObject* child : form->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            stack.push_back(widget);
        }
    }
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[0], form->Fon_Image);
    EXPECT_EQ(stack[1], form->Shadow_Lab);
    EXPECT_EQ(form->childAt(100, 105), form->Label1);
    // Where only the shadow lies, it covers the picture.
    EXPECT_EQ(form->childAt(364, 118), form->Shadow_Lab);
}

struct LeaveCase {
    const char* name;
    // Builds the screen before the label is lifted.
    void (*prepare)(TForm1&);
    // The control the pointer leaves the label for, and a point on it.
    QWidget* (*target)(TForm1&);
    QPoint point;
    bool staysLifted;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveLabelTest : public MenuHighlightTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveLabelTest, LowersTheLabelUnlessThePointerIsOnItsShadow) {
    const auto& c = GetParam();
    c.prepare(*form);
    MoveOntoBackground();
    MoveOnto(form->Label2);
    ExpectLifted(2);
    MoveOnto(c.target(*form), c.point);
    if (c.staysLifted) {
        ExpectLifted(2);
    } else {
        ExpectNoneLifted();
    }
}

void Nothing(TForm1&) {}
void ShowFirstPage(TForm1& f) {
    QTest::mouseClick(f.Label1, Qt::LeftButton);
}
void ChooseTypeOne(TForm1& f) {
    QTest::mouseClick(f.RegLab1, Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LeaveLabelTest,
    ::testing::Values(LeaveCase{"ThePage",
                                ShowFirstPage,
                                [](TForm1& f) -> QWidget* { return f.Memo1; },
                                {100, 200},
                                false},
                      LeaveCase{"AnInputPanel",
                                ChooseTypeOne,
                                [](TForm1& f) -> QWidget* { return f.Panel1; },
                                {20, 12},
                                false},
                      LeaveCase{"ATypeLabel",
                                Nothing,
                                [](TForm1& f) -> QWidget* { return f.RegLab3; },
                                {50, 40},
                                false},
                      LeaveCase{"TheHeading",
                                Nothing,
                                [](TForm1& f) -> QWidget* { return f.Head_Lab; },
                                {180, 26},
                                false},
                      // Just below the lifted label only its shadow lies on the picture,
                      // inside the label's resting place: the label stays up there.
                      LeaveCase{"ItsShadow",
                                Nothing,
                                [](TForm1& f) -> QWidget* { return f.Shadow_Lab; },
                                {346, 22},
                                true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
