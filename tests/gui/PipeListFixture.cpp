/*
 * Gives each test a shown and active pipe-list window whose dialogs answer from a script, and
 * takes it down with a check that the script was used up and no message box went unread. The
 * editing helpers go through focus, keys and mouse clicks as a user would, so they depend on the
 * window being active; the reading helpers take rows and cells from the project and the model.
 */
#include "PipeListFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <set>

#include "Keyboard.h"
#include "document/ProjectJson.h"
#include "support/SampleProject.h"

namespace rezadiv::testing {

void PipeListFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // Each test starts without recent files.
    QSettings().remove(QStringLiteral("PipeList"));
    window = std::make_unique<PipeListWindow>();
    auto scripted = std::make_unique<ScriptedListDialogs>();
    // The window takes ownership below; this plain pointer stays valid only as long as the window
    // keeps these dialogs.
    dialogs = scripted.get();
    window->Dialogs = std::move(scripted);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Shortcuts and the focus of editors work in the active window only.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Table()->setFocus();
}

void PipeListFixture::TearDown() {
    // The queues are checked before the window goes, since it owns the dialogs. The boxes are read
    // after, so that one shown during destruction counts too.
    EXPECT_TRUE(dialogs->answers.empty()) << "answers left over";
    EXPECT_TRUE(dialogs->paths.empty()) << "file names left over";
    EXPECT_TRUE(dialogs->lengths.empty()) << "lengths left over";
    window.reset();
    const auto left = boxes.TakeTexts();
    EXPECT_TRUE(left.isEmpty()) << "unexpected boxes: " << left.join(" | ").toStdString();
}

QString PipeListFixture::WriteSample(std::size_t rows, const QString& name) {
    const QString path = dir.filePath(name);
    // An empty optional means the file was written; otherwise it holds the error, which the
    // failure prints.
    EXPECT_EQ(SaveProjectFile(SampleProject(rows), path.toStdString()), std::nullopt);
    return path;
}

void PipeListFixture::OpenSample(std::size_t rows, const QString& name) {
    // The file is opened directly, without the file dialog, so no path has to be queued.
    ASSERT_TRUE(window->OpenFile(WriteSample(rows, name)));
}

int PipeListFixture::Column(ColumnKind kind, ColumnInput input) {
    const auto columns = ProjectColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The heating period's hours have a column of their own kind.
        const bool byKind =
            kind == ColumnKind::HeatingHours && std::holds_alternative<std::monostate>(input);
        // The first column that fits wins. Kind and input must both match, except that heating
        // hours asked for without an input match by kind alone.
        if (columns[c].kind == kind && (byKind || columns[c].input == input)) {
            return static_cast<int>(c);
        }
    }
    ADD_FAILURE() << "no such column";
    // The failure is recorded but does not stop the test, which goes on with column 0.
    return 0;
}

void PipeListFixture::Edit(int row, int column, const QString& text) {
    QTableView* table = window->Table();
    table->setFocus();
    table->setCurrentIndex(window->Model().index(row, column));
    QTest::keyClick(table, Qt::Key_F2);
    // An opened editor takes the focus; if the table still has it, F2 opened nothing.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table) << "no editor opened";
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const int item = list->findText(text);
        // findText gives -1 for a text the list does not offer.
        ASSERT_GE(item, 0) << text.toStdString();
        list->setCurrentIndex(item);
    } else {
        TypeText(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes at the next turn of the event loop.
    QCoreApplication::processEvents();
}

void PipeListFixture::Press(const QKeySequence& keys) {
    window->Table()->setFocus();
    QTest::keySequence(window->Table(), keys);
    // The toolkit keeps the modifiers of the last key event as held; the user
    // lets them go.
    QTest::keyRelease(window->Table(), Qt::Key_Control, Qt::NoModifier);
}

void PipeListFixture::Click(int row, int column, Qt::KeyboardModifiers modifiers) {
    QTableView* table = window->Table();
    const QModelIndex cell = window->Model().index(row, column);
    // Scrolling comes first because visualRect is in viewport coordinates, and a click on a cell
    // out of view would miss.
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                      table->visualRect(cell).center());
}

std::vector<int> PipeListFixture::SelectedRows() const {
    // The set merges several selected cells of one row and puts the rows in ascending order.
    std::set<int> rows;
    for (const QModelIndex& cell : window->Table()->selectionModel()->selectedIndexes()) {
        rows.insert(cell.row());
    }
    return {rows.begin(), rows.end()};
}

std::vector<PipeRow> PipeListFixture::Rows() const {
    // The rows are copied, so a snapshot taken before a command keeps its values when the project
    // changes.
    std::vector<PipeRow> rows;
    for (std::size_t r = 0; r < GetProject().RowCount(); ++r) {
        rows.push_back(GetProject().Row(r));
    }
    return rows;
}

std::vector<std::string> PipeListFixture::Marks() const {
    std::vector<std::string> marks;
    for (const PipeRow& row : Rows()) {
        marks.push_back(row.mark);
    }
    return marks;
}

QString PipeListFixture::Cell(int row, int column) const {
    return window->Model().index(row, column).data().toString();
}

}  // namespace rezadiv::testing
