// The line under the input rows that names the cylinder to order: what it
// shows after a calculation of each type, that it covers no control of any
// screen, and when it goes away.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "text/CylinderText.h"

namespace rezadiv::testing {
namespace {

// One entry to type before the calculation: field indexes form->InputEdits, so it must be a field
// that has a box, and text goes in as a user writes it, with a decimal comma as in "0,3".
struct Typed {
    int field;
    const char* text;
};

// A case names only the boxes that differ from the start screen; the rest keep the text the screen
// gives them. HotterThanTheCylinders lists none and so runs with the start coolant.
struct LineCase {
    const char* name;
    int type;
    std::vector<Typed> texts;
    int messages;         // warnings the calculation shows first
    const char* caption;  // the line, its parts one under the other
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing case is printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CylinderLineTest : public WindowFixture, public ::testing::WithParamInterface<LineCase> {
protected:
    // Takes its case as an argument instead of calling GetParam(), so the plain TEST_F tests below
    // can use it too. The type comes first, because the texts are meant for the boxes of that
    // type's screen.
    void CalculateCase(const LineCase& c) {
        ChooseType(c.type);
        for (const Typed& t : c.texts) {
            Type(form->InputEdits[t.field], QString::fromUtf8(t.text));
        }
        Calculate();
        // The count must match exactly, so 0 also asserts that no message came up. As an EXPECT in
        // a helper, it records a failure but lets the calling test go on.
        EXPECT_EQ(boxes.TakeTexts().size(), c.messages);
    }

    // Every control the screen shows beside the line.
    std::vector<QWidget*> OtherVisibleControls() const {
        // Only direct children count: geometry() is relative to the parent, so the rectangle of a
        // box inside a panel could not be compared with that of the line. Windows are left out
        // because their geometry is in screen coordinates, and the background image because it
        // lies under nearly the whole form and would meet the line in any case.
        std::vector<QWidget*> controls;
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible() && !w->isWindow() && w != form->Cyl_Lab && w != form->Fon_Image) {
                controls.push_back(w);
            }
        }
        return controls;
    }
};

TEST_P(CylinderLineTest, ShowsTheProposalWithoutCoveringAnyControl) {
    const auto& c = GetParam();
    CalculateCase(c);
    const TForm1::Label& line = *form->Cyl_Lab;
    // Stops here if the line is hidden, since the caption and geometry checks would then say
    // nothing about what the user sees.
    ASSERT_TRUE(line.isVisible());
    EXPECT_EQ(line.Caption(), QString::fromUtf8(c.caption));
    // Applies to the whole caption and not just its numbers: a full stop or an abbreviation with a
    // point in the wording would fail as well.
    EXPECT_FALSE(line.Caption().contains(u'.')) << "decimal comma";

    // The form's rect() starts at its own origin, so this comparison and the one with the controls
    // need the line to be a direct child of the form.
    EXPECT_TRUE(form->rect().contains(line.geometry()));
    for (QWidget* control : OtherVisibleControls()) {
        EXPECT_FALSE(control->geometry().intersects(line.geometry()))
            << control->objectName().toStdString();
    }
    const QFontMetrics metrics(line.font());
    // Lines() gives the caption as it is broken for display, so height is checked as the number of
    // lines times the font height, and width line by line.
    EXPECT_LE(line.Lines().size() * metrics.height(), line.height());
    for (const QString& text : line.Lines()) {
        EXPECT_LE(metrics.horizontalAdvance(text), line.width()) << text.toStdString();
    }
}

// Each expected text shows a value beside its limit, and the verdict follows from the pair: 98,9
// is under the norm of 108,0, and a surface of 17,0 °C is above the dew point of 12,0 °C. In the
// last case 37,2 is within 39,0, yet the channel is too narrow and too low, which gives its two
// messages. Case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, CylinderLineTest,
    ::testing::Values(
        LineCase{"NormFlux",
                 1,
                 {{CoolantTemp, "280"}},
                 0,
                 "Цилиндр 108×70 мм: условие выполняется\n"
                 "q = 98,9 Вт/м (норма 108,0), tпов = 24,4 °C"},
        // The start screen's coolant of 300 °C is hotter than the cylinders are made for.
        LineCase{"HotterThanTheCylinders",
                 1,
                 {},
                 0,
                 "Подбор цилиндра:\n"
                 "цилиндры применяются при температуре среды от −60 до 280 °C"},
        // A pipe colder than its air: the third line.
        LineCase{"Condensation",
                 2,
                 {{CoolantTemp, "5"}, {Humidity, "60"}},
                 0,
                 "Цилиндр 108×20 мм: условие выполняется\n"
                 "tпов = 17,0 °C (точка росы 12,0 °C), q = 9,6 Вт/м\n"
                 "Требуется пароизоляционный слой"},
        LineCase{"CondensationNotNeeded",
                 2,
                 {{CoolantTemp, "15"}, {Humidity, "60"}},
                 0,
                 "Подбор цилиндра:\nизоляция по этому условию не требуется"},
        LineCase{"SurfaceTemp",
                 3,
                 {{GivenSurfaceTemp, "45"}, {CoolantTemp, "280"}},
                 0,
                 "Цилиндр 108×40 мм: условие выполняется\n"
                 "tпов = 43,0 °C (задано 45,0 °C), q = 149,7 Вт/м"},
        LineCase{"Freezing",
                 4,
                 {{AirTemp, "-20"}},
                 0,
                 "Цилиндр 108×25 мм: условие выполняется\n"
                 "до замерзания без движения 21,7 ч (задано 20,0 ч)"},
        LineCase{"FreezingBeyondTheRange",
                 4,
                 {{AirTemp, "-20"}, {NoFlowHours, "60"}},
                 0,
                 "Подбор цилиндра:\nтолщина больше 100 мм: стандартного цилиндра нет"},
        LineCase{"ChannelNarrowAndLow",
                 5,
                 {{ChannelHeight, "0,3"}, {ChannelWidth, "0,5"}},
                 2,
                 "Цилиндр 108×30 мм: потери в норме, в канал не входит\n"
                 "q1 + q2 = 37,2 Вт/м (норма 39,0), канал узок и низок"}),
    [](const auto& info) { return info.param.name; });

using CylinderLineLifeTest = CylinderLineTest;

// The alias puts these tests in a suite of their own, apart from the parameterized one. GetParam()
// has no value in them. CalculateCase reads neither name nor caption, so both stay empty here.
TEST_F(CylinderLineLifeTest, GoesWhenTheScreenIsRebuiltOrACalculationStops) {
    CalculateCase({"", 1, {}, 0, ""});
    ASSERT_TRUE(form->Cyl_Lab->isVisible());
    // Goes to another type and back to the first: even the screen the proposal was made for must
    // not bring it back without a new calculation.
    ChooseType(2);
    EXPECT_FALSE(form->Cyl_Lab->isVisible());
    ChooseType(1);
    EXPECT_FALSE(form->Cyl_Lab->isVisible()) << "a rebuilt screen shows no old proposal";

    // Brings the line back first; otherwise the check after the stopped calculation would pass on
    // a line that was hidden already.
    Calculate();
    ASSERT_TRUE(form->Cyl_Lab->isVisible());
    // Air at 300 °C is as hot as the start coolant. The calculation gives one message and must
    // leave no line behind.
    CalculateCase({"", 1, {{AirTemp, "300"}}, 1, ""});
    EXPECT_FALSE(form->Cyl_Lab->isVisible());

    // Types the air back to 20, so that the next step again starts from a visible line.
    CalculateCase({"", 1, {{AirTemp, "20"}}, 0, ""});
    ASSERT_TRUE(form->Cyl_Lab->isVisible());
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_FALSE(form->Cyl_Lab->isVisible()) << "an information page hides the screen";
}

// The longest texts a proposal can give still fit the line.
TEST_F(CylinderLineLifeTest, TheLongestProposalsFit) {
    // Built by hand and passed straight to ProposalLines, so the numbers need not be possible
    // results; they are long, with a minus sign on many. Each entry has either a cylinder with its
    // check or a reason for having none. A new kind of check or reason needs an entry here, or its
    // text goes unmeasured.
    const std::vector<CylinderProposal> longest = {
        {Cylinder{325, 100}, HeatLossCheck{-1234.5, 1234.5, -123.4, false}, std::nullopt},
        {Cylinder{325, 100}, CondensationCheck{-1234.5, -123.4, -12.3, false}, std::nullopt},
        {Cylinder{325, 100}, SurfaceTempCheck{-1234.5, -123.4, -123.4, false}, std::nullopt},
        {Cylinder{325, 100}, FreezingCheck{12345.6, 1234.5, false}, std::nullopt},
        {Cylinder{325, 100}, ChannelCheck{-1234.5, -1234.5, 1234.5, -123.4, true, true, false},
         std::nullopt},
        {std::nullopt, std::nullopt, NoCylinder{NoCylinderReason::ThickerThanRange}},
        {std::nullopt, std::nullopt, NoCylinder{NoCylinderReason::NoneForDiameter, 1234.567}},
        {std::nullopt, std::nullopt, NoCylinder{NoCylinderReason::OutsideRatedTemps}},
        {Cylinder{325, 100}, CondensationCheck{-1234.5, -123.4, -12.3, false}, std::nullopt, 0.0,
         true},
    };
    const TForm1::Label& line = *form->Cyl_Lab;
    const QFontMetrics metrics(line.font());
    for (const CylinderProposal& proposal : longest) {
        const std::vector<std::string> lines = ProposalLines(proposal);
        // The cast keeps the product signed; with the unsigned size() it would be compared against
        // a signed height.
        EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), line.height());
        for (const std::string& text : lines) {
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), line.width())
                << text;
        }
    }
}

}  // namespace
}  // namespace rezadiv::testing
