// Rows in blocks: a command over many rows is one step of the undo stack; the
// table puts a run of following rows in or takes it out as one block, and the
// totals are computed once. Undone and done again, the list is exactly as
// before and after.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <ostream>
#include <string>
#include <vector>

#include "PipeListFixture.h"

namespace rezadiv::testing {
namespace {

constexpr int MarkColumn = 1;

using PipeListBlockTest = PipeListFixture;

// What the table model told its views during one step.
class ModelSignals {
public:
    explicit ModelSignals(PipeTableModel& model)
        : inserted_(&model, &QAbstractItemModel::rowsInserted),
          removed_(&model, &QAbstractItemModel::rowsRemoved),
          moved_(&model, &QAbstractItemModel::rowsMoved),
          changed_(&model, &PipeTableModel::ProjectChanged) {}

    // Rows put in, taken out or moved, each block once.
    int Blocks() const {
        return static_cast<int>(inserted_.count() + removed_.count() + moved_.count());
    }
    int Changes() const { return static_cast<int>(changed_.count()); }
    void Clear() {
        for (QSignalSpy* spy : {&inserted_, &removed_, &moved_, &changed_}) {
            spy->clear();
        }
    }

private:
    QSignalSpy inserted_;
    QSignalSpy removed_;
    QSignalSpy moved_;
    QSignalSpy changed_;
};

struct BlockCase {
    const char* name;
    std::vector<int> clicked;  // the first plainly, every other with Ctrl held
    QKeySequence command;
    std::vector<std::string> marks;  // of the list afterwards
    int blocks;                      // of rows put in, taken out or moved
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockTest : public PipeListBlockTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, IsOneStepThatUndoesAndRedoes) {
    const BlockCase& c = GetParam();
    OpenSample(8);
    const std::vector<std::string> before = Marks();
    for (std::size_t i = 0; i < c.clicked.size(); ++i) {
        Click(c.clicked[i], MarkColumn, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    ModelSignals told(window->Model());

    Press(c.command);
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(window->UndoStack().count(), 1);
    EXPECT_EQ(told.Blocks(), c.blocks);
    EXPECT_EQ(told.Changes(), 1);

    told.Clear();
    Press(QKeySequence::Undo);
    EXPECT_EQ(Marks(), before);
    EXPECT_EQ(told.Blocks(), c.blocks);
    EXPECT_EQ(told.Changes(), 1);
    EXPECT_FALSE(window->IsModified());

    told.Clear();
    Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(told.Blocks(), c.blocks);
    EXPECT_EQ(told.Changes(), 1);
}

const QKeySequence Delete(Qt::CTRL | Qt::Key_Delete);
const QKeySequence Duplicate(Qt::CTRL | Qt::Key_D);

INSTANTIATE_TEST_SUITE_P(
    Commands, BlockTest,
    ::testing::Values(
        BlockCase{"DeletedRun", {2, 3, 4, 5}, Delete, {"Т-1", "Т-2", "Т-7", "Т-8"}, 1},
        BlockCase{"DeletedRowsApart", {1, 3, 4, 6}, Delete, {"Т-1", "Т-3", "Т-6", "Т-8"}, 3},
        BlockCase{"DeletedAll", {0, 1, 2, 3, 4, 5, 6, 7}, Delete, {}, 1},
        BlockCase{"DuplicatedRun",
                  {2, 3, 4},
                  Duplicate,
                  {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-3", "Т-4", "Т-5", "Т-6", "Т-7", "Т-8"},
                  1},
        // The copies go together below the last row chosen.
        BlockCase{"DuplicatedRowsApart",
                  {0, 5},
                  Duplicate,
                  {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6", "Т-1", "Т-6", "Т-7", "Т-8"},
                  1},
        BlockCase{"MovedDown",
                  {2},
                  QKeySequence(Qt::CTRL | Qt::Key_Down),
                  {"Т-1", "Т-2", "Т-4", "Т-3", "Т-5", "Т-6", "Т-7", "Т-8"},
                  1},
        BlockCase{"MovedUp",
                  {7},
                  QKeySequence(Qt::CTRL | Qt::Key_Up),
                  {"Т-1", "Т-2", "Т-3", "Т-4", "Т-5", "Т-6", "Т-8", "Т-7"},
                  1}),
    [](const auto& info) { return info.param.name; });

// Cleared cells of many rows are one edit, whose totals are computed once.
TEST_F(PipeListBlockTest, ClearedCellsOfManyRowsAreOneChange) {
    OpenSample(8);
    const int description = Column(ColumnKind::Description);
    Click(1, description);
    for (const int row : {2, 4, 6}) {
        Click(row, description, Qt::ControlModifier);
    }
    ModelSignals told(window->Model());
    Press(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(told.Changes(), 1);
    EXPECT_EQ(window->UndoStack().count(), 1);
    EXPECT_EQ(Cell(0, description), "Участок 1");
    EXPECT_EQ(Cell(4, description), "");
    told.Clear();
    Press(QKeySequence::Undo);
    EXPECT_EQ(told.Changes(), 1);
    EXPECT_EQ(Cell(4, description), "Участок 5");
}

// Letting the changes go brings the list back as last saved, wherever the
// undo stack stands against the save.
class DiscardTest;

struct DiscardCase {
    const char* name;
    void (*act)(DiscardTest&);  // after an edit that was saved
    int steps;                  // the undo stack holds afterwards
};

void PrintTo(const DiscardCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscardTest : public PipeListBlockTest, public ::testing::WithParamInterface<DiscardCase> {
public:
    using PipeListFixture::Edit;
    using PipeListFixture::Press;
};

TEST_P(DiscardTest, BringsBackTheSavedList) {
    const DiscardCase& c = GetParam();
    OpenSample(3);
    Edit(0, MarkColumn, "А-1");
    Press(QKeySequence::Save);
    ASSERT_FALSE(window->IsModified());
    c.act(*this);
    ASSERT_TRUE(window->IsModified());

    dialogs->answers = {UnsavedAnswer::Discard};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Marks(), (std::vector<std::string>{"А-1", "Т-2", "Т-3"}));
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(window->FilePath(), dir.filePath("sample.json"));
    EXPECT_EQ(window->UndoStack().count(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, DiscardTest,
    ::testing::Values(
        DiscardCase{"EditedAfterTheSave", [](DiscardTest& t) { t.Edit(1, MarkColumn, "Б-2"); }, 2},
        DiscardCase{"UndonePastTheSave", [](DiscardTest& t) { t.Press(QKeySequence::Undo); }, 1},
        // The saved state is gone from the stack: the file holds it.
        DiscardCase{"SavedStateReplaced",
                    [](DiscardTest& t) {
                        t.Press(QKeySequence::Undo);
                        t.Edit(1, MarkColumn, "Б-2");
                    },
                    0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
