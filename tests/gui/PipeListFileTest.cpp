// The pipe list's files: save and reopen, refused files, the question before
// unsaved changes are lost, recent files, exports and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <ostream>

#include "PipeListFixture.h"
#include "document/ProjectJson.h"
#include "report/PdfReader.h"
#include "support/SampleProject.h"
#include "support/ScriptedPrintDialog.h"

namespace rezadiv::testing {
namespace {

// Drives a pipe-list window through its file commands and compares the window, the undo stack and
// the bytes on disk with what should be left. Answers and file names are queued in the scripted
// dialogs before the command that uses them, and message boxes are taken after it; whatever is
// left over fails the fixture's teardown. Two parameterised suites run one test body over a table
// of cases: contents that must be refused, and answers to the question about unsaved changes. A
// file that cannot be opened reads as empty bytes, so an absent file compares equal to an empty
// one.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion returns from this helper alone: after a failed open the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PipeListFileTest : public PipeListFixture {
protected:
    // The text goes through the cell's editor as typed, so it follows what the user may enter, a
    // decimal comma included; rows count from 0.
    void ChangeLength(int row, const QString& text) { Edit(row, Column(ColumnKind::Length), text); }
};

TEST_F(PipeListFileTest, SavedReopenedAndSavedAgainIsTheSameFile) {
    OpenSample(12);
    ChangeLength(3, "42,5");
    Edit(0, Column(ColumnKind::Calculation), "против конденсации");
    const QString path = window->FilePath();
    // Qt's own flag, which puts the asterisk in the title, is checked beside the window's
    // IsModified, since the two could drift apart.
    ASSERT_TRUE(window->isWindowModified());
    Press(QKeySequence::Save);
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(Bytes(path), QByteArray::fromStdString(ProjectJsonText(GetProject())));

    // The second window has only the file to go by, so a cell that matches here has passed through
    // the JSON and back.
    PipeListWindow reopened;
    ASSERT_TRUE(reopened.OpenFile(path));
    EXPECT_EQ(reopened.Model().GetProject().Header(), GetProject().Header());
    ASSERT_EQ(reopened.Model().rowCount(), 12);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < reopened.Model().columnCount(); ++c) {
            EXPECT_EQ(reopened.Model().index(r, c).data(), window->Model().index(r, c).data())
                << r << ", " << c;
        }
    }
    // Saving what was read must give the same bytes, which also catches a loss or a changed order
    // that no cell shows.
    const QString again = dir.filePath("again.json");
    ASSERT_TRUE(reopened.SaveFile(again));
    EXPECT_EQ(Bytes(again), Bytes(path));
}

TEST_F(PipeListFileTest, SaveAsAsksForANameAndAddsTheSuffix) {
    // Qt shows [*] as an asterisk while the window is modified, but windowTitle() returns the text
    // with the placeholder still in it.
    EXPECT_EQ(window->windowTitle(), "Новая ведомость[*] — Ведомость трубопроводов");
    window->AddRowAction->trigger();
    EXPECT_TRUE(window->IsModified());
    dialogs->paths = {dir.filePath("котельная")};
    Press(QKeySequence::Save);
    // One title means the dialog came up once. It is asserted before first() below, which needs a
    // list that is not empty.
    ASSERT_EQ(dialogs->titles, QStringList{"Сохранить ведомость"});
    EXPECT_TRUE(dialogs->filters.first().contains("(*.json)"));
    const QString path = dir.filePath("котельная.json");
    EXPECT_EQ(window->FilePath(), path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(window->windowTitle(), "котельная.json[*] — Ведомость трубопроводов");

    // A cancelled file dialog saves nothing and keeps the changes.
    window->AddRowAction->trigger();
    dialogs->paths = {QString()};
    window->SaveAsAction->trigger();
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->FilePath(), path);
}

// A list saved where it cannot go is said so in Russian alone: no word of the
// system's English reaches the user, only the path is as the user named it.
TEST_F(PipeListFileTest, AFailedSaveSpeaksRussianOnly) {
    window->AddRowAction->trigger();
    // The folder is never created, so the save has nowhere to put the file.
    const QString missing = dir.filePath(QStringLiteral("нет"));
    dialogs->paths = {missing + QStringLiteral("/котельная.json")};
    Press(QKeySequence::Save);
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Файл не записан.\nПапка «%1» не существует.").arg(missing));
    // The temporary path has Latin letters of its own; it is cut out first so that the search sees
    // only the message's words.
    QString words = shown[0].text;
    words.remove(missing);
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << words.toStdString();
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->FilePath(), QString());
    EXPECT_FALSE(QFile::exists(missing));
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadFileCase {
    const char* name;
    QByteArray content;
    const char* reason;  // part of the message shown
};

// GoogleTest finds this by the argument's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFileTest : public PipeListFileTest,
                        public ::testing::WithParamInterface<BadFileCase> {};

// The message says why, and the list on the screen stays as it was.
TEST_P(RefusedFileTest, ChangesNothing) {
    const auto& c = GetParam();
    OpenSample(3);
    const std::vector<PipeRow> before = Rows();
    const QString open = window->FilePath();
    const QString bad = dir.filePath("bad.json");
    WriteBytes(bad, c.content);

    // The freshly opened sample has no changes, so the Open command goes straight to the file
    // dialog and no answer is queued.
    dialogs->paths = {bad};
    Press(QKeySequence::Open);
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("Ведомость «bad.json» не открыта"))
        << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QString::fromUtf8(c.reason))) << shown[0].text.toStdString();
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(window->FilePath(), open);
    EXPECT_FALSE(window->IsModified());
    // Nothing may reach the undo stack either, or an undo could bring in part of the refused file.
    EXPECT_EQ(window->UndoStack().count(), 0);
}

// Each case gets further than the one before: cut-off JSON, whole JSON of another format, the
// right format with version 7, then version 1 with a row of length -2. The last message counts
// rows from 1, so the pipe at index 0 is "Строка 1".
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        BadFileCase{"NotJson", "{\"format\": ", "не является файлом JSON"},
        BadFileCase{"AnotherFormat", R"({"format": "spreadsheet", "version": 1})",
                    "не файл проекта"},
        BadFileCase{"NewerVersion",
                    R"({"format": "rezadiv-project", "version": 7, "object": "", "designer": "",
                        "checker": "", "pipes": []})",
                    "более новой версией"},
        BadFileCase{"BadRow",
                    R"({"format": "rezadiv-project", "version": 1, "object": "", "designer": "",
                        "checker": "", "pipes": [{"mark": "Т1", "description": "",
                        "length_m": -2, "calculation": 1, "values": {}}]})",
                    "Строка 1 (Т1)"}),
    [](const auto& info) { return info.param.name; });

// What the user answers when unsaved changes would be lost, and what follows.
enum class After { Changed, AsSaved, Empty };

struct QuestionCase {
    const char* name;
    std::function<void(PipeListWindow&)> act;
    UnsavedAnswer answer;
    bool namedList;  // the list has a file of its own
    After rows;      // what the list holds afterwards
    bool saved;      // the file holds the changes
    bool hidden;     // the window has closed
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedQuestionTest : public PipeListFileTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(UnsavedQuestionTest, AsksOnceAndDoesWhatTheUserSaid) {
    const auto& c = GetParam();
    // Without a file the window keeps the empty list it started with, so asSaved is then empty.
    if (c.namedList) {
        OpenSample(3);
    }
    const std::vector<PipeRow> asSaved = Rows();
    const QString path = c.namedList ? window->FilePath() : dir.filePath("новая.json");
    window->AddRowAction->trigger();
    // The last row is the one edited: a sample of 3 has 4 rows after the add, so index 3; an empty
    // list has 1, so index 0.
    Edit(static_cast<int>(GetProject().RowCount()) - 1, Column(ColumnKind::Mark), "Н-7");
    const std::vector<PipeRow> changed = Rows();
    const QByteArray savedBefore = Bytes(path);
    dialogs->answers = {c.answer};
    // Only a list without a file needs a name when saving. Queued in the other cases, it would
    // stay unused and fail the teardown.
    if (!c.namedList && c.answer == UnsavedAnswer::Save) {
        dialogs->paths = {path};
    }

    // The window may close here, but the fixture still owns the object, so its rows and flags can
    // be read below.
    c.act(*window);

    // Comparing the whole list proves that the question came exactly once and named the right
    // list.
    EXPECT_EQ(dialogs->asked,
              QStringList{c.namedList ? QStringLiteral("sample.json") : "Новая ведомость"});
    EXPECT_EQ(window->isVisible(), !c.hidden);
    const std::vector<PipeRow> expected = c.rows == After::Changed   ? changed
                                          : c.rows == After::AsSaved ? asSaved
                                                                     : std::vector<PipeRow>{};
    EXPECT_EQ(Rows(), expected);
    // Changes count as unsaved only while they are on the screen and not in the file: true for
    // NewCancelled, false for CloseSaved.
    EXPECT_EQ(window->IsModified(), c.rows == After::Changed && !c.saved);
    if (c.saved) {
        // The file is read back by itself because the window may already hold an empty list, as
        // after NewSavedFirst.
        const ProjectFileRead read = ReadProjectFile(path.toStdString());
        ASSERT_TRUE(read.file.has_value()) << read.error;
        EXPECT_EQ(read.file->rows, changed);
    } else {
        // The cases that save nothing all start from a named list, so this compares the bytes of a
        // real file.
        EXPECT_EQ(Bytes(path), savedBefore);
    }
}

void New(PipeListWindow& w) {
    w.NewAction->trigger();
}
void Close(PipeListWindow& w) {
    w.close();
}
// The file dialog of "Открыть" cancelled after the question.
void OpenCancelled(PipeListWindow& w) {
    // The cast relies on SetUp having put a ScriptedListDialogs there. The empty path is queued
    // here because only this action reaches the file dialog.
    static_cast<ScriptedListDialogs&>(*w.Dialogs).paths = {QString()};
    w.OpenAction->trigger();
}

using A = UnsavedAnswer;

// After the answer come namedList, rows, saved and hidden. NewSavedFirst, for example, starts with
// 3 rows and adds a fourth; the file then holds 4, the list none, and the window stays open.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedQuestionTest,
    ::testing::Values(
        QuestionCase{"NewCancelled", New, A::Cancel, true, After::Changed, false, false},
        QuestionCase{"NewDiscarded", New, A::Discard, true, After::Empty, false, false},
        QuestionCase{"NewSavedFirst", New, A::Save, true, After::Empty, true, false},
        QuestionCase{"NewSavedUnderANewName", New, A::Save, false, After::Empty, true, false},
        QuestionCase{"CloseCancelled", Close, A::Cancel, true, After::Changed, false, false},
        // Opened again, the list is as last saved.
        QuestionCase{"CloseDiscarded", Close, A::Discard, true, After::AsSaved, false, true},
        QuestionCase{"CloseSaved", Close, A::Save, true, After::Changed, true, true},
        // No other file came: the changes stay, still unsaved.
        QuestionCase{"OpenDiscardedThenCancelled", OpenCancelled, A::Discard, true,
                     After::Changed, false, false},
        QuestionCase{"OpenSavedThenCancelled", OpenCancelled, A::Save, true, After::Changed,
                     true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(PipeListFileTest, NothingUnsavedAsksNothing) {
    OpenSample(2);
    window->NewAction->trigger();
    EXPECT_EQ(window->Model().rowCount(), 0);
    // New has left an empty list without a file, so a sample is opened again to close a window
    // that holds one.
    OpenSample(2);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs->asked.isEmpty());
}

TEST_F(PipeListFileTest, CancelledQuestionOpensNoFileDialog) {
    OpenSample(2);
    ChangeLength(0, "5");
    dialogs->answers = {UnsavedAnswer::Cancel};
    Press(QKeySequence::Open);
    // No path is queued; a file dialog opened in spite of the cancel would have left its title
    // here.
    EXPECT_TRUE(dialogs->titles.isEmpty());
    EXPECT_TRUE(window->IsModified());
}

// The files last opened or saved, the latest first, each a click away.
TEST_F(PipeListFileTest, RecentFilesOpenAgain) {
    // SetUp clears the stored settings, so the menu starts with nothing to offer.
    EXPECT_FALSE(window->RecentMenu()->isEnabled());
    OpenSample(2, "первая.json");
    OpenSample(5, "вторая.json");
    QStringList entries;
    for (QAction* action : window->RecentMenu()->actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList({"&1 вторая.json", "&2 первая.json"}));
    // Opening the second entry moves it to the front and pushes "вторая.json" to index 1, which is
    // why the same index below reaches the removed file.
    window->RecentMenu()->actions().at(1)->trigger();
    EXPECT_EQ(window->FilePath(), dir.filePath("первая.json"));
    EXPECT_EQ(window->Model().rowCount(), 2);

    // A file that has gone is said so and leaves the list.
    QFile::remove(dir.filePath("вторая.json"));
    window->RecentMenu()->actions().at(1)->trigger();
    EXPECT_EQ(boxes.Take().size(), 1u);
    ASSERT_EQ(window->RecentMenu()->actions().size(), 1);
    EXPECT_EQ(window->RecentMenu()->actions().at(0)->text(), "&1 первая.json");
}

}  // namespace
}  // namespace rezadiv::testing
