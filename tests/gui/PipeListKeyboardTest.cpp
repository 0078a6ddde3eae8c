// The pipe list driven as a spreadsheet: after a row command or its undo
// exactly the rows it touched are selected, so that the next command acts on
// them and on nothing else; Enter and F2 edit, Enter commits and goes down,
// Delete empties inputs, every committed edit is a step of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <ostream>
#include <string>

#include "Keyboard.h"
#include "PipeListFixture.h"

namespace rezadiv::testing {
namespace {

class SelectionTest;

struct SelectionCase {
    const char* name;
    void (*act)(SelectionTest&);
    std::vector<int> selected;
    std::vector<std::string> marks;  // of the list afterwards
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionTest : public PipeListFixture, public ::testing::WithParamInterface<SelectionCase> {
public:
    using PipeListFixture::Click;
    using PipeListFixture::Edit;
    using PipeListFixture::Press;
};

constexpr int MarkColumn = 1;

TEST_P(SelectionTest, SelectsExactlyTheRowsTheCommandTouched) {
    const auto& c = GetParam();
    OpenSample(6);
    c.act(*this);
    EXPECT_EQ(SelectedRows(), c.selected);
    EXPECT_EQ(Marks(), c.marks);
}

const QKeySequence Insert(Qt::CTRL | Qt::Key_Insert);
const QKeySequence Delete(Qt::CTRL | Qt::Key_Delete);
const QKeySequence Duplicate(Qt::CTRL | Qt::Key_D);
const QKeySequence Down(Qt::CTRL | Qt::Key_Down);
const QKeySequence Undo(Qt::CTRL | Qt::Key_Z);

INSTANTIATE_TEST_SUITE_P(
    Commands, SelectionTest,
    ::testing::Values(SelectionCase{"InsertedRow",
                                    [](SelectionTest& t) {
                                        t.Click(4, MarkColumn);
                                        t.Press(Insert);
                                    },
                                    {5},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "", "Т-6"}},
                      // The case: the row clicked before the insert stays in the list.
                      SelectionCase{"InsertedRowDeletedAlone",
                                    [](SelectionTest& t) {
                                        t.Click(4, MarkColumn);
                                        t.Press(Insert);
                                        t.Press(Delete);
                                    },
                                    {5},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"DuplicatedRows",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Click(2, MarkColumn, Qt::ShiftModifier);
                                        t.Press(Duplicate);
                                    },
                                    {3, 4},
                                    {"Т-1", "Т-2", "Т-3", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"MovedRow",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Press(Down);
                                    },
                                    {2},
                                    {"Т-1", "Т-3", "Т-2", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"DeletedRowsLeaveTheNextOneSelected",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Click(3, MarkColumn, Qt::ControlModifier);
                                        t.Press(Delete);
                                    },
                                    {1},
                                    {"Т-1", "Т-3", "Т-5", "Т-6"}},
                      SelectionCase{"LastRowDeleted",
                                    [](SelectionTest& t) {
                                        t.Click(5, MarkColumn);
                                        t.Press(Delete);
                                    },
                                    {4},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5"}},
                      SelectionCase{"UndoneDeletion",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Click(3, MarkColumn, Qt::ControlModifier);
                                        t.Press(Delete);
                                        t.Press(Undo);
                                    },
                                    {1, 3},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"UndoneDuplicate",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Press(Duplicate);
                                        t.Press(Undo);
                                    },
                                    {2},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"UndoneMove",
                                    [](SelectionTest& t) {
                                        t.Click(1, MarkColumn);
                                        t.Press(Down);
                                        t.Click(4, MarkColumn);
                                        t.Press(Undo);
                                    },
                                    {1},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}},
                      SelectionCase{"UndoneEdit",
                                    [](SelectionTest& t) {
                                        t.Edit(2, MarkColumn, "Н-1");
                                        t.Click(5, MarkColumn);
                                        t.Press(Undo);
                                    },
                                    {2},
                                    {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6"}}),
    [](const auto& info) { return info.param.name; });

using PipeListKeyboardTest = PipeListFixture;

// Enter opens the cell, Enter again commits and goes one row down in the same
// column, where the next Enter opens that cell; F2 opens a cell too.
TEST_F(PipeListKeyboardTest, EnterEditsCommitsAndGoesDown) {
    OpenSample(4);
    const int length = Column(ColumnKind::Length);
    QTableView* table = window->Table();
    table->setCurrentIndex(window->Model().index(1, length));
    Press(QKeySequence(Qt::Key_Return));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table) << "Enter opened no editor";
    TypeText(editor, "60");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(GetProject().Row(1).lengthM, 60.0);
    EXPECT_EQ(table->currentIndex(), window->Model().index(2, length));
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});

    Press(QKeySequence(Qt::Key_F2));
    editor = QApplication::focusWidget();
    ASSERT_NE(editor, table) << "F2 opened no editor";
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), window->Model().index(2, length));
}

// A refused text leaves Enter on its cell, where the user corrects it.
TEST_F(PipeListKeyboardTest, ARefusedTextStaysOnItsCell) {
    OpenSample(4);
    const int length = Column(ColumnKind::Length);
    Edit(1, length, "-3");
    EXPECT_EQ(window->Table()->currentIndex(), window->Model().index(1, length));
    EXPECT_EQ(window->UndoStack().count(), 0);
}

// The sequence: 48, 60, 70 typed one after another into one cell
// are three steps, and undo takes back the last one only.
TEST_F(PipeListKeyboardTest, EachCommittedEditIsAStepOfItsOwn) {
    OpenSample(3);
    const int length = Column(ColumnKind::Length);
    for (const char* text : {"48", "60", "70"}) {
        Edit(1, length, text);
    }
    EXPECT_EQ(window->UndoStack().count(), 3);
    EXPECT_EQ(GetProject().Row(1).lengthM, 70.0);
    Press(QKeySequence::Undo);
    EXPECT_EQ(GetProject().Row(1).lengthM, 60.0);
    EXPECT_EQ(Cell(1, length), "60");

    // Typing the value a cell holds makes no step.
    Edit(1, length, "60");
    EXPECT_EQ(window->UndoStack().index(), 2);
}

// Delete empties the selected cells that can be empty, as one step: inputs
// are no longer given (the calculation reads its start value again), a mark
// loses its text; the length, the calculation and computed cells stay.
TEST_F(PipeListKeyboardTest, DeleteEmptiesTheSelectedCellsAsOneStep) {
    OpenSample(4);
    const PipeRow before = GetProject().Row(2);  // condensation, humidity 60
    const int humidity = Column(ColumnKind::Value, InputId::Humidity);
    Click(2, humidity);
    for (const int column : {Column(ColumnKind::Value, InputId::Coolant),
                             Column(ColumnKind::Length), Column(ColumnKind::Calculation),
                             Column(ColumnKind::Thickness), Column(ColumnKind::Mark)}) {
        Click(2, column, Qt::ControlModifier);
    }
    Press(QKeySequence(Qt::Key_Delete));

    const PipeRow& after = GetProject().Row(2);
    EXPECT_FALSE(after.inputs.Given("humidity"));
    EXPECT_FALSE(after.inputs.Given("coolant"));
    EXPECT_EQ(after.inputs.Given("diameter"), 89.0);
    EXPECT_EQ(after.mark, "");
    EXPECT_EQ(after.lengthM, before.lengthM);
    EXPECT_EQ(after.calculation, Calculation::Condensation);
    // An emptied cell stays empty: the list takes no start value.
    EXPECT_EQ(Cell(2, humidity), "");
    EXPECT_EQ(window->UndoStack().count(), 1);
    EXPECT_EQ(window->UndoAction->text(), "Отменить удаление содержимого ячеек");

    Press(QKeySequence::Undo);
    EXPECT_EQ(GetProject().Row(2), before);
    // Nothing left to empty makes no step.
    Click(2, Column(ColumnKind::Thickness));
    Press(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(window->UndoStack().index(), 0);
}

}  // namespace
}  // namespace rezadiv::testing
