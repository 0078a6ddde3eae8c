// The pipe list as a spreadsheet: blocks of cells to Excel and back through
// the clipboard, each paste one step; the number and the mark in view however
// far the table scrolls; a blank choice showing what it stands for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "PipeListFixture.h"

namespace rezadiv::testing {
namespace {

// One run of PasteTest: the cell made current, the clipboard's text and the whole list expected
// after the paste. Both vectors cover every row in order, so rows the paste leaves alone are
// compared as well as those it changes or adds.
struct PasteCase {
    // Also the suffix of the test's name, by the lambda at the end of the instantiation.
    // GoogleTest wants it unique and made of ASCII letters, digits or underscores only.
    const char* name;
    // The clipboard's text, as Excel puts it there.
    const char* text;
    int row;  // the cell pasted at; -1 with nothing selected
    // Not read when row is negative: the selection is cleared then and no index is built from it.
    ColumnKind column;
    std::vector<std::string> marks;  // of the list afterwards
    std::vector<std::string> descriptions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PasteCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings GoogleTest's Test base, as TEST_F needs it, so the parameter comes in
// through WithParamInterface; TestWithParam would add a second Test base.
class PasteTest : public PipeListFixture, public ::testing::WithParamInterface<PasteCase> {
protected:
    // Reads the stored rows and not the table's cells, so a tab or line break inside a description
    // is compared as the project holds it.
    std::vector<std::string> Descriptions() const {
        std::vector<std::string> texts;
        for (const PipeRow& row : Rows()) {
            texts.push_back(row.description);
        }
        return texts;
    }
};

TEST_P(PasteTest, PutsTheBlockInAsOneStep) {
    const auto& c = GetParam();
    OpenSample(3);
    // A copy of whole rows, so that the undo is checked on every field PipeRow compares and not
    // only on the marks and descriptions.
    const std::vector<PipeRow> before = Rows();
    if (c.row < 0) {
        // clear() drops the current cell along with the selection; clearSelection() would leave a
        // current cell to paste at.
        window->Table()->selectionModel()->clear();
    } else {
        window->Table()->setCurrentIndex(window->Model().index(c.row, Column(c.column)));
    }
    QApplication::clipboard()->setText(QString::fromUtf8(c.text));
    window->PasteAction->trigger();
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(Descriptions(), c.descriptions);
    // One step however many cells and rows the block touches: BelowTheLastRowAddsRows rewrites one
    // row and adds two, yet a single undo must bring the list from five rows back to three.
    EXPECT_EQ(window->UndoStack().count(), 1);
    EXPECT_TRUE(window->IsModified());
    window->UndoAction->trigger();
    EXPECT_EQ(Rows(), before);
}

// Each case starts from the three sample rows. In the second, row 2 is the last one: the first
// line of the block rewrites it from Т-3 to Т-30, and the other two lines, having no row to go
// into, become rows four and five.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PasteTest,
    ::testing::Values(
        // Quoted cells hold a tab and a line break; the text ends with CR LF.
        PasteCase{"ExcelCellsWithTabsAndLineBreaks",
                  "Т-10\t\"Подача\tот ИТП\"\r\nТ-20\t\"Обратка\nв подвале\"\r\n",
                  0,
                  ColumnKind::Mark,
                  {"Т-10", "Т-20", "Т-3"},
                  {"Подача\tот ИТП", "Обратка\nв подвале", "Участок 3"}},
        PasteCase{"BelowTheLastRowAddsRows",
                  "Т-30\tУчасток 3\r\nН-4\tНовый\r\nН-5\tЕще один\r\n",
                  2,
                  ColumnKind::Mark,
                  {"Т-1", "Т-2", "Т-30", "Н-4", "Н-5"},
                  {"Участок 1", "Участок 2", "Участок 3", "Новый", "Еще один"}},
        // Whole rows go in from the first column, its number passed over.
        PasteCase{"WholeRowsWithNothingSelected",
                  "7\tН-4\tНовый\t12,5\r\n",
                  -1,
                  ColumnKind::RowNumber,
                  {"Т-1", "Т-2", "Т-3", "Н-4"},
                  {"Участок 1", "Участок 2", "Участок 3", "Новый"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipeListFixture, RefusedPasteNamesTheRowAndTheColumnAndChangesNothing) {
    OpenSample(3);
    const std::vector<PipeRow> before = Rows();
    window->Table()->setCurrentIndex(window->Model().index(0, Column(ColumnKind::Mark)));
    // The cells are mark, description and length, the description left blank. The first line is
    // good and only the second has a bad length, so an unchanged list proves that the good line is
    // held back too.
    QApplication::clipboard()->setText(QStringLiteral("Т-10\t\t7,5\r\nТ-20\t\t-1\r\n"));
    Press(QKeySequence::Paste);
    const QStringList shown = boxes.TakeTexts();
    // An ASSERT, since the next line reads shown[0], which must exist.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              "Вставка не выполнена.\nСтрока 2, «Длина, м»: нужна длина в метрах от 0 до 1000000");
    EXPECT_EQ(Rows(), before);
    // A refused paste leaves no step at all, not even an empty one that undo would have to pass.
    EXPECT_EQ(window->UndoStack().count(), 0);
}

// Twelve bad rows: the first ten named, then how many more.
TEST_F(PipeListFixture, RefusedPasteOfManyRowsNamesTheFirstTen) {
    OpenSample(1);
    window->Table()->setCurrentIndex(window->Model().index(0, Column(ColumnKind::Length)));
    QString block;
    for (int r = 0; r < 12; ++r) {
        block += QStringLiteral("-1\r\n");
    }
    QApplication::clipboard()->setText(block);
    Press(QKeySequence::Paste);
    const QStringList shown = boxes.TakeTexts();
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown[0].split('\n');
    // One heading, ten named rows and one closing line make 12; the closing line counts the other
    // 12 - 10 = 2.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], "Строка 1, «Длина, м»: нужна длина в метрах от 0 до 1000000");
    EXPECT_EQ(lines[10], "Строка 10, «Длина, м»: нужна длина в метрах от 0 до 1000000");
    EXPECT_EQ(lines[11], "… и еще строк с ошибками: 2");
    // Eleven of the twelve lines reach below the only row, so this shows that no rows were added
    // ahead of the check.
    EXPECT_EQ(window->Model().rowCount(), 1);
}

TEST_F(PipeListFixture, CopiesCellsAsExcelPastesThem) {
    OpenSample(3);
    QTableView& table = *window->Table();
    const QModelIndex from = window->Model().index(0, Column(ColumnKind::Mark));
    const QModelIndex to = window->Model().index(1, Column(ColumnKind::Length));
    // The corners span three columns, mark to length, and two rows. ClearAndSelect drops any
    // earlier selection, which would otherwise be copied along.
    table.selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    Press(QKeySequence::Copy);
    // Tabs part the cells, and every row ends with CR LF, the last one included. Lengths carry a
    // decimal comma.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Т-1\tУчасток 1\t3,6\r\nТ-2\tУчасток 2\t6,1\r\n");
}

// Whole rows copied and pasted below the last come out as the same pipes:
// every cell but the number reads as before.
TEST_F(PipeListFixture, WholeRowsCopiedAndPastedAreTheSamePipes) {
    // Seven different rows go through the clipboard's text, so a column that loses or rounds its
    // value on the way shows up as a difference.
    OpenSample(7);
    QTableView& table = *window->Table();
    table.selectionModel()->select(
        QItemSelection(window->Model().index(0, 0),
                       window->Model().index(6, window->Model().columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    window->CopyAction->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("1\tТ-1\t")) << copied.left(40).toStdString();
    EXPECT_EQ(copied.count("\r\n"), 7);

    // With no cell selected the block is taken as whole rows from the first column and goes below
    // the last row. Left selected, the rows just copied would be a place to paste at.
    table.selectionModel()->clear();
    window->PasteAction->trigger();
    ASSERT_EQ(window->Model().rowCount(), 14);
    for (int r = 0; r < 7; ++r) {
        // The stored rows are compared here and the shown cells below: the first catches a lost
        // input, the second a cell that reads differently. Copy r stands at r + 7.
        EXPECT_EQ(GetProject().Row(static_cast<std::size_t>(r) + 7),
                  GetProject().Row(static_cast<std::size_t>(r)));
        for (int c = 1; c < window->Model().columnCount(); ++c) {
            EXPECT_EQ(Cell(r + 7, c).toStdString(), Cell(r, c).toStdString()) << "row " << r << ", column " << c;
        }
    }
    EXPECT_EQ(window->UndoStack().count(), 1);
}

TEST_F(PipeListFixture, NumberAndMarkStayInViewWhenScrolledSideways) {
    OpenSample(3);
    QTableView& table = *window->Table();
    // An unchecked cast: it holds only as long as the window's table is a PipeTableView.
    QTableView* frozen = static_cast<PipeTableView&>(table).FrozenView();
    ASSERT_NE(frozen, nullptr);
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Were the window wide enough for all columns, nothing would scroll and the checks below would
    // prove nothing.
    ASSERT_GT(table.horizontalScrollBar()->value(), 0);

    EXPECT_TRUE(frozen->isVisible());
    const int width = table.columnWidth(0) + table.columnWidth(1);
    // The frozen view starts at the table's frame, above the viewport, so that it covers the
    // header too. QRect::bottom() is the last row of pixels inside, hence the + 1: with a frame of
    // 1 and a viewport from y 25, 100 high, bottom is 124 and the height 124.
    EXPECT_EQ(frozen->geometry(),
              QRect(table.viewport()->x(), table.frameWidth(), width,
                    table.viewport()->geometry().bottom() + 1 - table.frameWidth()));
    // The centre of the second row's mark, carried into the table's coordinates so that childAt()
    // can tell which widget lies on top there.
    const QPoint markOfRow2 =
        frozen->viewport()->mapTo(&table, frozen->visualRect(window->Model().index(1, 1)).center());
    // The frozen view lies over the scrolled table there.
    EXPECT_EQ(table.childAt(markOfRow2), frozen->viewport());
    EXPECT_EQ(frozen->indexAt(frozen->viewport()->mapFrom(&table, markOfRow2)),
              window->Model().index(1, 1));
    EXPECT_EQ(frozen->model()->headerData(1, Qt::Horizontal).toString(), "Марка");

    // A cell moved to from the mark shows right of the frozen columns.
    table.setCurrentIndex(window->Model().index(1, 1));
    // Making the mark current may scroll the table back to the left, so it is scrolled to the end
    // again before the key is pressed.
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    Press(QKeySequence(Qt::Key_Right));
    ASSERT_EQ(table.currentIndex(), window->Model().index(1, 2));
    // visualRect() counts from the viewport's left edge, which the frozen columns cover. With
    // columns of 40 and 60 pixels, a left edge under 100 would put the current cell partly beneath
    // them.
    EXPECT_GE(table.visualRect(table.currentIndex()).left(), width);
}

// A blank "Период работы" of a pipe of all criteria means all year.
TEST_F(PipeListFixture, BlankChoiceShowsItsMeaningAndStaysBlankWithoutAChoice) {
    OpenSample(3);
    const int season = Column(ColumnKind::Choice, OptionId::Season);
    const QModelIndex cell = window->Model().index(0, season);
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), "круглый год");
    EXPECT_EQ(cell.data(Qt::EditRole).toString(), "");
    // A colour of its own sets the implied text apart from a chosen one; once a choice is made the
    // role is empty again, as the last check shows.
    EXPECT_TRUE(cell.data(Qt::ForegroundRole).isValid());

    QTableView& table = *window->Table();
    table.setCurrentIndex(cell);
    QTest::keyClick(&table, Qt::Key_F2);
    // F2 opens the cell's editor, which takes the focus; the cast gives null if the focus is on
    // anything but a combo box.
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "круглый год");
    QTest::keyClick(list, Qt::Key_Return);
    // Qt's item delegates commit and close an editor on Return through a queued call, so events
    // must run before the result is read.
    QCoreApplication::processEvents();
    // Leaving the editor without choosing must not turn the implied "круглый год" into a stored
    // value, nor make a step.
    EXPECT_FALSE(GetProject().Row(0).inputs.heatingSeason.has_value());
    EXPECT_EQ(window->UndoStack().count(), 0);

    // A choice made is taken.
    Edit(0, season, "отопительный период");
    EXPECT_EQ(GetProject().Row(0).inputs.heatingSeason, std::optional<bool>(true));
    EXPECT_EQ(Cell(0, season), "отопительный период");
    EXPECT_FALSE(window->Model().index(0, season).data(Qt::ForegroundRole).isValid());
}

}  // namespace
}  // namespace rezadiv::testing

namespace rezadiv::testing {
namespace {

// A sheet saved from Excel: its pipes below the last row, as one step; a
// sheet with a bad row adds nothing and names it.
TEST_F(PipeListFixture, ImportsASheetWholeOrNotAtAll) {
    OpenSample(2);
    const std::vector<PipeRow> before = Rows();
    const QString good = dir.filePath("трубы.csv");
    const QString bad = dir.filePath("плохие.csv");
    {
        // The block closes the file and so flushes it to disk before the import reads it.
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte order mark must not become part of the first heading, or "mark" would not be
        // recognised. The \xBF escape ends at the "m" because that is no hex digit; a heading
        // starting with a to f would be swallowed by it.
        file.write("\xEF\xBB\xBFmark;length_m;type;air;diameter;coolant\r\n"
                   "Н-1;12,5;1;-2,5;57;95\r\nН-2;4;all;5;108;150\r\n");
    }
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mark;type;diameter\r\nН-1;1;57\r\nН-2;1;сто\r\n");
    }
    dialogs->paths = {bad};
    window->ImportAction->trigger();
    const QStringList shown = boxes.TakeTexts();
    ASSERT_EQ(shown.size(), 1);
    // Rows are counted without the heading: "сто" is on the file's third line and is named as row
    // 2. The column goes by its caption in the list, not by the file's "diameter".
    EXPECT_EQ(shown[0].toStdString(),
              "Из таблицы «плохие.csv» ничего не добавлено.\n"
              "Строка 2, «Диаметр трубы, мм»: нужно число");
    EXPECT_EQ(Rows(), before);

    dialogs->paths = {good};
    window->ImportAction->trigger();
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т-1", "Т-2", "Н-1", "Н-2"}));
    EXPECT_EQ(GetProject().Row(2).lengthM, 12.5);
    EXPECT_EQ(Cell(2, Column(ColumnKind::Value, InputId::Air)), "-2,5");
    // Both rows came in as one step, and the refused import before them left none.
    EXPECT_EQ(window->UndoStack().count(), 1);
    window->UndoAction->trigger();
    EXPECT_EQ(Rows(), before);
    // The file dialog was asked once for each import, the refused one included.
    EXPECT_EQ(dialogs->titles, QStringList({"Импорт из Excel/CSV", "Импорт из Excel/CSV"}));
    EXPECT_EQ(dialogs->filters.front(), "Таблица CSV (*.csv *.txt);;Все файлы (*)");
}

}  // namespace
}  // namespace rezadiv::testing
