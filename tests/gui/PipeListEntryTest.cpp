// The way from the main window to the pipe list: the menu label, the button
// that adds the calculation on the screen, and the exit label, which asks
// only when the list has unsaved changes. The design around them stays free.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedListDialogs.h"
#include "WindowFixture.h"
#include "app/PipeListWindow.h"
#include "document/ProjectColumns.h"
#include "document/ProjectJson.h"

namespace rezadiv::testing {
namespace {

class PipeListEntryTest : public WindowFixture {
protected:
    PipeListWindow& List() { return *form->PipeList; }
    // The list, opened from the menu, with its questions answered by a script.
    ScriptedListDialogs& OpenListWithScript() {
        QTest::mouseClick(form->List_Lab, Qt::LeftButton);
        auto scripted = std::make_unique<ScriptedListDialogs>();
        ScriptedListDialogs& dialogs = *scripted;
        form->PipeList->Dialogs = std::move(scripted);
        return dialogs;
    }
    QString ListCell(int row, ColumnKind kind) {
        const auto columns = ProjectColumns();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].kind == kind) {
                return List().Model().index(row, static_cast<int>(c)).data().toString();
            }
        }
        return {};
    }
};

TEST_F(PipeListEntryTest, MenuLabelOpensTheListOnce) {
    EXPECT_EQ(form->PipeList, nullptr);
    QTest::mouseClick(form->List_Lab, Qt::LeftButton);
    ASSERT_NE(form->PipeList, nullptr);
    PipeListWindow* list = form->PipeList.get();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "Новая ведомость[*] — Ведомость трубопроводов");
    list->close();
    QTest::mouseClick(form->List_Lab, Qt::LeftButton);
    EXPECT_EQ(form->PipeList.get(), list);
    EXPECT_TRUE(list->isVisible());
    // The main window keeps what it showed.
    EXPECT_EQ(form->Head_Lab->Caption(),
              "Программа расчетов тепловой изоляции\n с применением\nцилиндров из стекловолокна");
}

struct AddCase {
    const char* name;
    int type;
    std::vector<std::pair<int, QString>> texts;
    const char* calculation;  // the row's calculation as the list names it
    const char* thickness;    // the row's thickness, in millimetres
};

void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class AddButtonTest : public PipeListEntryTest, public ::testing::WithParamInterface<AddCase> {};

// The row computes the thickness the result line shows for the same screen.
TEST_P(AddButtonTest, AddsTheCalculationOnTheScreenAsARow) {
    const auto& c = GetParam();
    ScriptedListDialogs& dialogs = OpenListWithScript();
    dialogs.lengths = {"12,5", "3"};
    ChooseType(c.type);
    for (const auto& [field, text] : c.texts) {
        Type(form->InputEdits[field], text);
    }
    Calculate();
    const QString result = form->Res_Lab->Caption();
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    ASSERT_NE(form->PipeList, nullptr);
    EXPECT_TRUE(List().isVisible());
    ASSERT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(List().Model().GetProject().Row(0).calculation, CalculationOfType(c.type));
    EXPECT_EQ(ListCell(0, ColumnKind::Calculation), QString::fromUtf8(c.calculation));
    EXPECT_EQ(ListCell(0, ColumnKind::Thickness), QString::fromUtf8(c.thickness));
    EXPECT_EQ("Толщина тепловой изоляции = " + ListCell(0, ColumnKind::Thickness) + " мм", result);
    EXPECT_EQ(ListCell(0, ColumnKind::Length), "12,5");
    EXPECT_TRUE(List().IsModified());

    // Each click adds one more; undo takes it back.
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    EXPECT_EQ(List().Model().rowCount(), 2);
    List().UndoAction->trigger();
    EXPECT_EQ(List().Model().rowCount(), 1);
    // The list is left without unsaved work, so the window closes quietly.
    List().UndoAction->trigger();
}

// A row from the main window comes with the length the designer gives, typed
// by the rule of the length cell; a refused text is asked for again with the
// reason, and a cancelled question adds nothing.
TEST_F(PipeListEntryTest, AddButtonAsksForTheLength) {
    ScriptedListDialogs& dialogs = OpenListWithScript();
    ChooseType(1);
    dialogs.lengths = {"-2", "тридцать", "30,5"};
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    const QString refused = "Длина: нужна длина в метрах от 0 до 1000000";
    EXPECT_EQ(dialogs.problems, QStringList({"", refused, refused}));
    ASSERT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(List().Model().GetProject().Row(0).lengthM, 30.5);

    dialogs.lengths = {std::nullopt};
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    EXPECT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(List().UndoStack().count(), 1);
    List().UndoAction->trigger();
}

INSTANTIATE_TEST_SUITE_P(
    Types, AddButtonTest,
    ::testing::Values(
        AddCase{"NormFlux",
                1,
                {{AirTemp, "5"}, {CoolantTemp, "150"}},
                "по нормам теплового потока",
                "48,6"},
        AddCase{
            "Condensation", 2, {{CoolantTemp, "5"}, {Humidity, "60"}}, "против конденсации", "4,8"},
        AddCase{"SurfaceTemp",
                3,
                {{CoolantTemp, "150"}, {GivenSurfaceTemp, "45"}},
                "по температуре поверхности",
                "14,8"},
        AddCase{"Freezing", 4, {{AirTemp, "-20"}}, "против замерзания", "22,6"},
        AddCase{"Channel",
                5,
                {{ChannelHeight, "0,6"}, {ChannelWidth, "0,7"}},
                "канальная прокладка",
                "30,7"}),
    [](const auto& info) { return info.param.name; });

// Every screen of the main window: what builds it.
struct ScreenCase {
    const char* name;
    std::function<void(TForm1&)> show;
    bool calculation;  // a calculation screen, which shows the add button
    bool calculated = false;
    QRect addButton = {};     // its place on a calculation screen
    QRect cylinderLine = {};  // its place once calculated
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class NewControlsTest : public PipeListEntryTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The controls that lie over `control` in the client area, apart from the
    // background picture and the controls named in `besides`.
    std::vector<std::string> Covering(const QWidget* control,
                                      std::initializer_list<const QWidget*> besides = {}) const {
        std::vector<std::string> names;
        for (QObject* child : form->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget == control || widget == form->Fon_Image ||
                !widget->isVisibleTo(form.get()) || widget->isWindow() ||
                std::find(besides.begin(), besides.end(), widget) != besides.end()) {
                continue;
            }
            if (widget->geometry().intersects(control->geometry())) {
                names.push_back(widget->objectName().toStdString());
            }
        }
        return names;
    }
};

TEST_P(NewControlsTest, CoverNothingTheDesignPlaces) {
    const auto& c = GetParam();
    c.show(*form);
    EXPECT_TRUE(form->List_Lab->isVisible());
    EXPECT_EQ(Covering(form->List_Lab), std::vector<std::string>{});
    // The building site's label on every screen, the season's choice where
    // type 1 shows it outdoors.
    EXPECT_TRUE(form->Site_Lab->isVisible());
    EXPECT_EQ(Covering(form->Site_Lab), std::vector<std::string>{});
    if (form->Season_Pan->isVisible()) {
        EXPECT_EQ(Covering(form->Season_Pan), std::vector<std::string>{});
    }
    EXPECT_EQ(form->AddButton->isVisible(), c.calculation);
    // After a calculation the cylinder line stands between the rows and the button.
    EXPECT_EQ(form->Cyl_Lab->isVisible(), c.calculated);
    if (c.calculated) {
        EXPECT_EQ(form->Cyl_Lab->geometry(), c.cylinderLine);
    }
    if (c.calculation) {
        EXPECT_EQ(Covering(form->AddButton), std::vector<std::string>{});
        EXPECT_TRUE(QRect(0, 0, TForm1::ClientWidth, TForm1::ClientHeight)
                        .contains(form->AddButton->geometry()));
        // Right-aligned with the report button, as wide as the design gives it.
        EXPECT_EQ(form->AddButton->geometry(), c.addButton);
        EXPECT_EQ(form->AddButton->geometry().right(), form->RepButton->geometry().right());
        EXPECT_LE(QFontMetrics(form->AddButton->font()).horizontalAdvance(form->AddButton->text()),
                  form->AddButton->width() - 16);
        // The protocol's button on the same row, left of it.
        EXPECT_EQ(Covering(form->ProtoButton), std::vector<std::string>{});
        EXPECT_EQ(form->ProtoButton->geometry(),
                  QRect(c.addButton.x() - 143, c.addButton.y(), 135, 25));
        EXPECT_LE(
            QFontMetrics(form->ProtoButton->font()).horizontalAdvance(form->ProtoButton->text()),
            form->ProtoButton->width() - 16);
    }
    EXPECT_EQ(form->ProtoButton->isVisible(), c.calculation);
    // Lifted, the label and its shadow still cover nothing else.
    form->List_LabMouseMove();
    EXPECT_EQ(Covering(form->List_Lab, {form->Shadow_Lab}), std::vector<std::string>{});
    EXPECT_EQ(Covering(form->Shadow_Lab, {form->List_Lab}), std::vector<std::string>{});
    EXPECT_EQ(Covering(form->Site_Lab), std::vector<std::string>{});
    form->Fon_ImageMouseMove();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NewControlsTest,
    ::testing::Values(
        ScreenCase{"AtStart", [](TForm1&) {}, false},
        ScreenCase{"GeneralPage", [](TForm1& f) { f.Label1Click(); }, false},
        ScreenCase{"CharacteristicsPage", [](TForm1& f) { f.Label3Click(); }, false},
        ScreenCase{"RecommendationsPage", [](TForm1& f) { f.Label2Click(); }, false},
        ScreenCase{"UserGuidePage", [](TForm1& f) { f.Label5Click(); }, false},
        ScreenCase{
            "NormFlux", [](TForm1& f) { f.RegLab1Click(); }, true, false, {605, 282, 170, 25}},
        ScreenCase{
            "Condensation", [](TForm1& f) { f.RegLab2Click(); }, true, false, {605, 282, 170, 25}},
        ScreenCase{
            "SurfaceTemp", [](TForm1& f) { f.RegLab3Click(); }, true, false, {605, 282, 170, 25}},
        ScreenCase{
            "Freezing", [](TForm1& f) { f.RegLab4Click(); }, true, false, {605, 282, 170, 25}},
        ScreenCase{
            "Channel", [](TForm1& f) { f.RegLab5Click(); }, true, false, {605, 364, 170, 25}},
        ScreenCase{"NormFluxCalculated",
                   [](TForm1& f) {
                       f.RegLab1Click();
                       f.Button2Click();
                   },
                   true,
                   true,
                   {605, 282, 170, 25},
                   {384, 232, 393, 42}},
        // The cylinder line stands under the rows of a calculated screen.
        ScreenCase{"ChannelCalculated",
                   [](TForm1& f) {
                       f.RegLab5Click();
                       f.Edit20->setText("0,6");
                       f.Edit21->setText("0,7");
                       f.Button2Click();
                   },
                   true,
                   true,
                   {605, 364, 170, 25},
                   {384, 328, 393, 28}},
        ScreenCase{"FreezingCalculated",
                   [](TForm1& f) {
                       f.RegLab4Click();
                       f.Edit1->setText("-20");
                       f.Button2Click();
                   },
                   true,
                   true,
                   {605, 282, 170, 25},
                   {384, 232, 393, 42}},
        ScreenCase{"ChannelAfterAPage",
                   [](TForm1& f) {
                       f.RegLab5Click();
                       f.Label1Click();
                       f.RegLab5Click();
                   },
                   true,
                   false,
                   {605, 364, 170, 25}}),
    [](const auto& info) { return info.param.name; });

// With unsaved changes in the list the exit label asks first; cancelled, the
// program goes on, and so does closing the main window.
TEST_F(PipeListEntryTest, CancelledQuestionKeepsTheProgramRunning) {
    ScriptedListDialogs& dialogs = OpenListWithScript();
    ChooseType(1);
    dialogs.lengths = {"10"};
    QTest::mouseClick(form->AddButton, Qt::LeftButton);
    dialogs.answers = {UnsavedAnswer::Cancel, UnsavedAnswer::Cancel};
    QTest::mouseClick(form->Label4, Qt::LeftButton);
    EXPECT_EQ(dialogs.asked, QStringList{"Новая ведомость"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(List().isVisible());
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(List().IsModified());
    List().UndoAction->trigger();
}

TEST_F(PipeListEntryTest, ClosingTheMainWindowClosesASavedList) {
    OpenListWithScript();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(List().isVisible());
}

struct ExitCase {
    const char* name;
    bool changed;  // the list has unsaved changes
    std::optional<UnsavedAnswer> answer;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class ExitWithListDeathTest : public PipeListEntryTest,
                              public ::testing::WithParamInterface<ExitCase> {
protected:
    static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // In the child: a list saved once, perhaps changed since, and the exit label.
    void ExitWithList(const QString& path) {
        const auto& c = GetParam();
        ScriptedListDialogs& dialogs = OpenListWithScript();
        dialogs.lengths = {"10"};
        if (c.changed) {
            dialogs.lengths.push_back("20");
        }
        ChooseType(4);
        QTest::mouseClick(form->AddButton, Qt::LeftButton);
        if (!List().SaveFile(path)) {
            std::_Exit(6);
        }
        if (c.changed) {
            QTest::mouseClick(form->AddButton, Qt::LeftButton);
        }
        if (c.answer) {
            dialogs.answers = {*c.answer};
        }
        QTest::mouseClick(form->Label4, Qt::LeftButton);
    }

    QTemporaryDir dir;
};

// The child runs this test again from the start, in a folder of its own; it
// takes the parent's file from the environment.
constexpr const char* ListPathVariable = "REZADIV_TEST_EXIT_LIST";

TEST_P(ExitWithListDeathTest, EndsWithStatusZero) {
    const auto& c = GetParam();
    const char* inherited = std::getenv(ListPathVariable);
    const QString path = inherited ? QString::fromLocal8Bit(inherited) : dir.filePath("list.json");
    setenv(ListPathVariable, path.toLocal8Bit().constData(), 1);
    EXPECT_EXIT(ExitWithList(path), ::testing::ExitedWithCode(0), "");
    unsetenv(ListPathVariable);
    const ProjectFileRead read = ReadProjectFile(path.toStdString());
    ASSERT_TRUE(read.file.has_value());
    EXPECT_EQ(read.file->rows.size(), c.answer == UnsavedAnswer::Save ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ExitWithListDeathTest,
    ::testing::Values(ExitCase{"SavedListAsksNothing", false, std::nullopt},
                      ExitCase{"ChangesDiscarded", true, UnsavedAnswer::Discard},
                      ExitCase{"ChangesSavedFirst", true, UnsavedAnswer::Save}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
