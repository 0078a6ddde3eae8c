// Editing the pipe list in place: the same number rules as the boxes, the
// computed columns at once, one row computed per edit, every edit undoable.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <ostream>

#include "PipeListFixture.h"

namespace rezadiv::testing {
namespace {

struct EditCase {
    const char* name;
    std::size_t row;  // of the sample list
    ColumnKind kind;
    ColumnInput input;
    const char* typed;
    const char* shown;  // the cell afterwards; for a refusal, a word of the reason
    bool accepted;
    // The cells the designer cannot type into afterwards (number, the air of
    // the norms, the surface and freezing, thickness, criterion, cylinder,
    // check, count, volume, annual heat loss, messages), joined by " | ".
    const char* computed = "";
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class CellEditTest : public PipeListFixture, public ::testing::WithParamInterface<EditCase> {
protected:
    // Every cell of a row the designer cannot type into, as the list shows it.
    QStringList ComputedCells(int row) const {
        QStringList cells;
        for (int c = 0; c < window->Model().columnCount(); ++c) {
            if (!IsEditable(ProjectColumns()[static_cast<std::size_t>(c)])) {
                cells << Cell(row, c);
            }
        }
        return cells;
    }
};

TEST_P(CellEditTest, ComputesTheRowAtOnceAndUndoes) {
    const auto& c = GetParam();
    OpenSample(7);
    const int row = static_cast<int>(c.row);
    const int column = Column(c.kind, c.input);
    const PipeRow before = GetProject().Row(c.row);
    const QStringList computedBefore = ComputedCells(row);
    const std::size_t computed = GetProject().ComputeCount();

    Edit(row, column, QString::fromUtf8(c.typed));

    if (!c.accepted) {
        EXPECT_EQ(GetProject().Row(c.row), before);
        EXPECT_EQ(window->UndoStack().count(), 0);
        EXPECT_FALSE(window->IsModified());
        const QString reason = window->statusBar()->currentMessage();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.shown))) << reason.toStdString();
        return;
    }
    EXPECT_EQ(Cell(row, column), QString::fromUtf8(c.shown));
    const PipeRow after = GetProject().Row(c.row);
    EXPECT_NE(after, before);
    EXPECT_EQ(ComputedCells(row).join(" | ").toStdString(), c.computed);
    // Only the edited row was computed again.
    EXPECT_EQ(GetProject().ComputeCount(), computed + 1);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(window->windowTitle().contains("sample.json"));

    window->UndoAction->trigger();
    EXPECT_EQ(GetProject().Row(c.row), before);
    EXPECT_EQ(ComputedCells(row), computedBefore);
    EXPECT_FALSE(window->IsModified());
    window->RedoAction->trigger();
    EXPECT_EQ(GetProject().Row(c.row), after);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellEditTest,
    ::testing::Values(
        EditCase{"MarkTakesAnyText",
                 0,
                 ColumnKind::Mark,
                 {},
                 "Т1-3",
                 "Т1-3",
                 true,
                 "1 | 5 (задано) | 5 (задано) |  | 48,6 | по нормам теплового потока | 108×50 | "
                 "выполняется: q = 55,8 Вт/м "
                 "(норма 57,0), tпов = 7,9 °C | 3 | 0,089 | 1,76 | "},
        EditCase{"LengthTakesADecimalComma",
                 0,
                 ColumnKind::Length,
                 {},
                 "12,5",
                 "12,5",
                 true,
                 "1 | 5 (задано) | 5 (задано) |  | 48,6 | по нормам теплового потока | 108×50 | "
                 "выполняется: q = 55,8 Вт/м "
                 "(норма 57,0), tпов = 7,9 °C | 11 | 0,310 | 6,11 | "},
        EditCase{"LengthTakesAPoint",
                 0,
                 ColumnKind::Length,
                 {},
                 "7.2",
                 "7,2",
                 true,
                 "1 | 5 (задано) | 5 (задано) |  | 48,6 | по нормам теплового потока | 108×50 | "
                 "выполняется: q = 55,8 Вт/м "
                 "(норма 57,0), tпов = 7,9 °C | 6 | 0,179 | 3,52 | "},
        EditCase{"CoolantRecomputesTheThickness", 1, ColumnKind::Value, InputId::Coolant, "150",
                 "150", true,
                 "2 | 20 (по умолчанию) |  |  | 36,6 | по нормам теплового потока | 57×40 | "
                 "выполняется: q = 37,9 Вт/м "
                 "(норма 40,0), tпов = 28,0 °C | 6 | 0,074 | 2,03 | "},
        // The start value of 300 °C is hotter than the cylinders are made for.
        EditCase{"EmptyInputGoesBackToItsStartValue", 1, ColumnKind::Value, InputId::Coolant, "",
                 "300", true,
                 "2 | 20 (по умолчанию) |  |  | 57,1 | по нормам теплового потока | цилиндры "
                 "применяются при температуре "
                 "среды от −60 до 280 °C |  |  |  | нет цилиндра | "},
        EditCase{"ChosenCalculation",
                 0,
                 ColumnKind::Calculation,
                 {},
                 "против замерзания",
                 "против замерзания",
                 true,
                 "1 |  |  | 5 (задано) |  | расчет не выполнен |  |  |  |  | расчет не выполнен | "
                 "При заданных условиях замерзание исключено"},
        EditCase{"ChosenRegion", 1, ColumnKind::Region, OptionId::Region, "Урал", "Урал", true,
                 "2 | 20 (по умолчанию) |  |  | 31,5 | по нормам теплового потока | 57×40 | "
                 "выполняется: q = 18,8 Вт/м "
                 "(норма 21,8), tпов = 24,0 °C | 6 | 0,074 | 1,01 | "},
        EditCase{"NegativeLengthIsRefused", 0, ColumnKind::Length, {}, "-3", "длина", false},
        EditCase{"TextThatIsNoNumberIsRefused", 0, ColumnKind::Value, InputId::Air, "тепло",
                 "число", false},
        EditCase{"CondensationStaysIndoors", 2, ColumnKind::Choice, OptionId::Location,
                 "на открытом воздухе", "в помещении", false}),
    [](const auto& info) { return info.param.name; });

using PipeListEditTest = PipeListFixture;

// An input the calculation does not read can be neither seen nor typed into.
TEST_F(PipeListEditTest, InputsTheCalculationDoesNotReadAreClosed) {
    OpenSample(7);
    const int humidity = Column(ColumnKind::Value, InputId::Humidity);
    EXPECT_TRUE(window->Model().flags(window->Model().index(2, humidity)) & Qt::ItemIsEditable);
    EXPECT_EQ(Cell(2, humidity), "60");
    EXPECT_FALSE(window->Model().flags(window->Model().index(1, humidity)) & Qt::ItemIsEditable);
    EXPECT_EQ(Cell(1, humidity), "");
    const int thickness = Column(ColumnKind::Thickness);
    EXPECT_FALSE(window->Model().flags(window->Model().index(1, thickness)) & Qt::ItemIsEditable);
}

// The thickness and the cylinder with its check stand in sight beside the
// calculation, and the keyboard walks the columns as they are seen; the model
// keeps its order, which the exports and the printed list follow.
TEST_F(PipeListEditTest, AnswersStandBesideTheCalculation) {
    OpenSample(3);
    const QHeaderView* header = window->Table()->horizontalHeader();
    const int calculation = header->visualIndex(Column(ColumnKind::Calculation));
    const ColumnKind answers[] = {
        ColumnKind::Thickness,     ColumnKind::Governing, ColumnKind::Cylinder,  ColumnKind::Check,
        ColumnKind::CylinderCount, ColumnKind::Volume,    ColumnKind::AnnualLoss};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(header->visualIndex(Column(answers[i])), calculation + 1 + i) << i;
    }
    EXPECT_EQ(header->visualIndex(Column(ColumnKind::Value, InputId::Air)), calculation + 8);
    EXPECT_EQ(header->visualIndex(Column(ColumnKind::Messages)), header->count() - 1);
    EXPECT_LT(Column(ColumnKind::Value, InputId::Air), Column(ColumnKind::Thickness));

    window->Table()->setCurrentIndex(window->Model().index(0, Column(ColumnKind::Calculation)));
    Press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(window->Table()->currentIndex().column(), Column(ColumnKind::Thickness));
}

// Rows added, duplicated, moved and deleted from the keyboard; undo walks back
// through every state and redo forward again.
TEST_F(PipeListEditTest, RowCommandsUndoAndRedoStepByStep) {
    OpenSample(4);
    std::vector<std::vector<PipeRow>> states;
    const auto snapshot = [&] { states.push_back(Rows()); };
    snapshot();
    window->Table()->setCurrentIndex(window->Model().index(1, 1));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Insert));  // a new row under the second
    ASSERT_EQ(GetProject().RowCount(), 5u);
    EXPECT_EQ(window->Table()->currentIndex().row(), 2);
    snapshot();
    Edit(2, Column(ColumnKind::Mark), "Н-1");
    snapshot();
    window->Table()->setCurrentIndex(window->Model().index(2, 1));
    Press(QKeySequence(Qt::CTRL | Qt::Key_D));  // duplicated under itself
    ASSERT_EQ(GetProject().RowCount(), 6u);
    EXPECT_EQ(GetProject().Row(3), GetProject().Row(2));
    snapshot();
    window->Table()->setCurrentIndex(window->Model().index(0, 1));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Down));  // the first row one down
    EXPECT_EQ(GetProject().Row(1).mark, "Т-1");
    EXPECT_EQ(window->Table()->currentIndex().row(), 1);
    snapshot();
    Press(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ASSERT_EQ(GetProject().RowCount(), 5u);
    snapshot();
    EXPECT_EQ(window->UndoAction->text(), "Отменить удаление строки");

    for (std::size_t s = states.size() - 1; s > 0; --s) {
        Press(QKeySequence::Undo);
        ASSERT_EQ(window->UndoStack().index(), static_cast<int>(s) - 1);
        EXPECT_EQ(Rows(), states[s - 1]) << "after undoing step " << s;
    }
    EXPECT_FALSE(window->IsModified());
    for (std::size_t s = 1; s < states.size(); ++s) {
        Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(Rows(), states[s]) << "after redoing step " << s;
    }
}

TEST_F(PipeListEditTest, HeaderLinesAreEditsToo) {
    OpenSample(1);
    window->ObjectEdit()->setFocus();
    QTest::keyClick(window->ObjectEdit(), Qt::Key_End);
    QTest::keyClicks(window->ObjectEdit(), " 2");
    QTest::keyClick(window->ObjectEdit(), Qt::Key_Return);
    EXPECT_EQ(GetProject().Header().object, "Котельная № 2, тепловые сети 2");
    EXPECT_TRUE(window->IsModified());
    window->UndoAction->trigger();
    EXPECT_EQ(GetProject().Header().object, "Котельная № 2, тепловые сети");
    EXPECT_EQ(window->ObjectEdit()->text(), "Котельная № 2, тепловые сети");
    EXPECT_FALSE(window->IsModified());
}

// A stopped row stands out and says why, on every cell.
TEST_F(PipeListEditTest, StoppedRowIsMarkedWithItsMessage) {
    OpenSample(7);
    const QModelIndex stopped = window->Model().index(6, Column(ColumnKind::Thickness));
    const QModelIndex computed = window->Model().index(0, Column(ColumnKind::Thickness));
    EXPECT_EQ(stopped.data(Qt::ToolTipRole).toString(),
              "При заданных условиях тепловые потери исключены");
    EXPECT_FALSE(computed.data(Qt::ToolTipRole).isValid());
    EXPECT_NE(stopped.data(Qt::BackgroundRole), computed.data(Qt::BackgroundRole));
    EXPECT_FALSE(
        window->Model().index(6, Column(ColumnKind::RowNumber)).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(stopped.data().toString(), "");
}

// Every command is within reach of the keyboard: a key of its own, or a
// letter of its menu that no other entry of that menu takes.
TEST_F(PipeListEditTest, EveryCommandCanBeReachedFromTheKeyboard) {
    QStringList menus;
    for (QAction* menuAction : window->menuBar()->actions()) {
        menus << menuAction->text();
        QSet<QString> letters;
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            if (amp >= 0) {
                const QString letter = text.mid(amp + 1, 1).toLower();
                EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
                letters.insert(letter);
            } else {
                EXPECT_FALSE(action->shortcut().isEmpty()) << text.toStdString();
            }
        }
    }
    EXPECT_EQ(menus, QStringList({"&Файл", "&Правка"}));
    for (QAction* action : {window->NewAction, window->OpenAction, window->SaveAction,
                            window->SaveAsAction, window->PrintAction, window->UndoAction,
                            window->RedoAction, window->AddRowAction, window->DuplicateAction,
                            window->DeleteAction, window->MoveUpAction, window->MoveDownAction}) {
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
    }
}

}  // namespace
}  // namespace rezadiv::testing
