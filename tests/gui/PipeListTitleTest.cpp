// The title block's fields in the list's header: each an undoable edit of
// the list; a date that is none is refused and the box shows the old text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "PipeListFixture.h"
#include "app/PipeListHeaderEditor.h"
#include "app/TitleBoxes.h"

namespace rezadiv::testing {
namespace {

using H = ProjectHeader;

class PipeListTitleTest : public PipeListFixture {
protected:
    // The pointer to member serves as the field's key, so one value picks both the box here and
    // the stored text in the header. It can give null for a field that has no box among the
    // titles.
    QWidget* Box(std::string H::*field) const {
        return window->HeaderEditor()->Titles().Box(field);
    }
    // Puts the text in and ends the edit as a user would. ASSERT_NE returns from this helper only;
    // the calling test runs on.
    void TypeLine(std::string H::*field, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(Box(field));
        ASSERT_NE(line, nullptr);
        line->setFocus();
        // insert() replaces what is selected. Without this a second entry would be joined to the
        // old text instead of taking its place.
        line->selectAll();
        // Typed as the keyboard inserts it, which the test's key clicks
        // cannot for letters beyond ASCII.
        line->insert(text);
        // Return makes the line edit report its editing as finished; insert() alone does not.
        QTest::keyClick(line, Qt::Key_Return);
    }
};

struct LineCase {
    const char* name;
    std::string H::*field;
    const char* text;
};

// The parameter sits in a subclass, as the TEST_F tests on PipeListTitleTest have none to give.
class PipeListTitleLines : public PipeListTitleTest,
                           public ::testing::WithParamInterface<LineCase> {};

TEST_P(PipeListTitleLines, AnEditIsUndoneAndRedone) {
    OpenSample(1);
    const LineCase& c = GetParam();
    TypeLine(c.field, QString::fromUtf8(c.text));
    // The member access binds tighter than .*, so this reads the header's member that c.field
    // points to.
    EXPECT_EQ(GetProject().Header().*c.field, c.text);
    EXPECT_TRUE(window->IsModified());
    window->UndoAction->trigger();
    // The field starts empty in the sample. Undo has to reach both the project and the box, and
    // leave the list unmodified again.
    EXPECT_EQ(GetProject().Header().*c.field, "");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Box(c.field))->text(), "");
    EXPECT_FALSE(window->IsModified());
    window->RedoAction->trigger();
    EXPECT_EQ(qobject_cast<QLineEdit*>(Box(c.field))->text(), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PipeListTitleLines,
    ::testing::Values(LineCase{"Organisation", &H::organisation, "ООО «Теплопроект»"},
                      LineCase{"Designation", &H::designation, "2027-015-ТС"},
                      LineCase{"NormControl", &H::normController, "Сидорова А. В."},
                      LineCase{"ApproverDate", &H::approverDate, "14.01.2027"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PipeListTitleTest, ADateThatIsNoneIsRefusedAndTheBoxShowsTheOldOne) {
    OpenSample(1);
    TypeLine(&H::checkerDate, QStringLiteral("12.01.2027"));
    // Well formed, but February has no 30th day, so a check of the digits and dots alone would let
    // it through.
    TypeLine(&H::checkerDate, QStringLiteral("30.02.2027"));
    EXPECT_EQ(GetProject().Header().checkerDate, "12.01.2027");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Box(&H::checkerDate))->text(), "12.01.2027");
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Дата (Проверил): нужна дата в виде ДД.ММ.ГГГГ"));
    // Only the first date made a step; the refused one adds none.
    EXPECT_EQ(window->UndoStack().count(), 1);
}

TEST_F(PipeListTitleTest, TheStageIsChosenAndUndone) {
    OpenSample(1);
    auto* stage = qobject_cast<QComboBox*>(Box(&H::stage));
    ASSERT_NE(stage, nullptr);
    stage->setFocus();
    // On a closed combo box Down moves the choice by one, and the choice is stored at once, with
    // no Return needed.
    QTest::keyClick(stage, Qt::Key_Down);  // after none: "П"
    EXPECT_EQ(GetProject().Header().stage, "П");
    window->UndoAction->trigger();
    EXPECT_EQ(GetProject().Header().stage, "");
    EXPECT_EQ(stage->currentText(), "");
}

// The header's boxes stand in the window's width at its start, overlapping
// nothing, the designer's box where it was: first on its line.
TEST_F(PipeListTitleTest, TheHeadersBoxesOverlapNothing) {
    OpenSample(1);
    // Lets pending layout work finish, as the sizes and places read below come from it.
    QApplication::processEvents();
    // These two are added by hand; the loop adds the title fields that have a box, each with its
    // caption.
    std::vector<const QWidget*> boxes{window->DesignerEdit(), window->CheckerEdit()};
    for (const TitleField& field : TitleFields) {
        if (const QWidget* box = Box(field.text)) {
            const QLabel* caption = window->HeaderEditor()->Titles().Caption(field.text);
            // The stage's combo box needs its full hint to show its choice, while a line edit can
            // scroll its text and needs only 40 pixels.
            EXPECT_GE(box->width(), field.kind == TitleFieldKind::Stage ? box->sizeHint().width() : 40)
                << std::string(field.fileKey);
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << std::string(field.fileKey);
            boxes.push_back(box);
            boxes.push_back(caption);
        }
    }
    const QWidget* header = window->HeaderEditor();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i]->isVisible()) << i;
        // geometry() is relative to a widget's parent, so this and the overlap check hold only
        // while the boxes are direct children of the header.
        EXPECT_TRUE(header->rect().contains(boxes[i]->geometry())) << i;
        // Starting at i + 1 compares each pair once and no box with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i]->geometry().intersects(boxes[j]->geometry())) << i << " " << j;
        }
    }
    EXPECT_EQ(window->DesignerEdit()->x(), window->ObjectEdit()->x());
    // The date shows whole.
    const auto* date = qobject_cast<const QLineEdit*>(Box(&H::designerDate));
    // Zeros stand in for the digits of a full date, ten characters with the dots.
    EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance("00.00.0000"));
}

}  // namespace
}  // namespace rezadiv::testing
