// One building site for the object: the main window and the pipe list hold
// the same one, whichever chose it, and a row the window added with the
// site's air takes the air of the list's site when it changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "ScriptedListDialogs.h"
#include "ScriptedSiteChooser.h"
#include "WindowFixture.h"
#include "app/PipeListWindow.h"
#include "document/ProjectColumns.h"

namespace rezadiv::testing {
namespace {

const ClimateStation* Moscow() {
    return FindStation(282);
}

const ClimateStation* Turukhansk() {
    return StationsNamed("Туруханск").front();
}

class SharedSiteTest : public WindowFixture {
protected:
    PipeListWindow& List() { return *form->PipeList; }
    // The list, opened from the menu, its lengths and sites answered by a script.
    void OpenList(std::vector<std::optional<SiteChoice>> listSites) {
        QTest::mouseClick(form->List_Lab, Qt::LeftButton);
        auto dialogs = std::make_unique<ScriptedListDialogs>();
        dialogs->lengths = {"10", "10"};
        form->PipeList->Dialogs = std::move(dialogs);
        listChooser = &AnswerSites(form->PipeList->Sites, std::move(listSites));
    }
    void ChooseWindowSite(const ClimateStation* site) {
        AnswerSites(form->SiteChooser1, {SiteChoice{site}});
        QTest::mouseClick(form->Site_Lab, Qt::LeftButton);
    }
    void AddToList() { QTest::mouseClick(form->AddButton, Qt::LeftButton); }
    QString Cell(int row, std::string_view caption) {
        const auto columns = ProjectColumns();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].caption == caption) {
                return List().Model().index(row, static_cast<int>(c)).data().toString();
            }
        }
        ADD_FAILURE() << caption;
        return {};
    }
    QString FreezingAir(int row) { return Cell(row, "Воздух против замерзания"); }

    ScriptedSiteChooser* listChooser = nullptr;
};

TEST_F(SharedSiteTest, ARowWithTheSitesAirFollowsTheListsSite) {
    OpenList({SiteChoice{Turukhansk()}});
    ChooseType(4);
    ChooseWindowSite(Moscow());
    EXPECT_EQ(List().SiteField()->text(), QStringLiteral("Москва (Московская)"));
    // Nothing was done in the list yet: taking the site is no edit.
    EXPECT_FALSE(List().IsModified());
    AddToList();
    ASSERT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(FreezingAir(0), QStringLiteral("−23 (Москва)"));
    // A value typed over the figure stays the designer's.
    Type(form->Edit1, QStringLiteral("-30"));
    AddToList();
    ASSERT_EQ(List().Model().rowCount(), 2);
    EXPECT_EQ(FreezingAir(1), QStringLiteral("−30 (задано)"));

    QTest::mouseClick(List().SiteButton(), Qt::LeftButton);
    // The list's dialog opens on the object's site.
    EXPECT_EQ(listChooser->asked, std::vector<const ClimateStation*>{Moscow()});
    EXPECT_EQ(FreezingAir(0), QStringLiteral("−47 (Туруханск)"));
    EXPECT_EQ(FreezingAir(1), QStringLiteral("−30 (задано)"));
    // The window follows the list's site, its air box with it.
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Туруханск"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("-47"));
    // Undone, both go back.
    List().UndoAction->trigger();
    EXPECT_EQ(FreezingAir(0), QStringLiteral("−23 (Москва)"));
    EXPECT_EQ(form->Site_Lab->Caption(), QStringLiteral("Пункт строительства: Москва"));
    // The list is left without unsaved work, so the window closes quietly.
    while (List().UndoStack().canUndo()) {
        List().UndoAction->trigger();
    }
}

// A list opened after the window chose its site starts at it; another site
// of the window is an edit of a list that holds rows.
TEST_F(SharedSiteTest, TheListOpensAtTheWindowsSite) {
    ChooseType(1);
    ChooseWindowSite(Moscow());
    OpenList({});
    EXPECT_EQ(List().SiteField()->text(), QStringLiteral("Москва (Московская)"));
    EXPECT_FALSE(List().IsModified());
    AddToList();
    EXPECT_EQ(Cell(0, "Воздух для норм"), QStringLiteral("5,9 (Москва)"));
    ChooseWindowSite(Turukhansk());
    EXPECT_EQ(List().SiteField()->text(), QStringLiteral("Туруханск (Красноярский)"));
    EXPECT_EQ(List().UndoStack().count(), 2);
    EXPECT_EQ(List().UndoAction->text(), QStringLiteral("Отменить изменение пункта строительства"));
    while (List().UndoStack().canUndo()) {
        List().UndoAction->trigger();
    }
}

// Each type's row takes the figure of its own criterion from the site, named
// by the site, in the heating period as well.
struct RowAirCase {
    const char* name;
    int type;
    bool heatingSeason;
    const char* column;
    const char* air;
};

void PrintTo(const RowAirCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedSiteRowTest : public SharedSiteTest,
                          public ::testing::WithParamInterface<RowAirCase> {};

TEST_P(SharedSiteRowTest, TheRowTakesTheAirOfItsCriterionFromTheSite) {
    const RowAirCase& c = GetParam();
    OpenList({});
    ChooseType(c.type);
    ChooseWindowSite(Moscow());
    if (c.heatingSeason) {
        QTest::mouseClick(form->Season_Lab, Qt::LeftButton);
    }
    AddToList();
    ASSERT_EQ(List().Model().rowCount(), 1);
    EXPECT_EQ(List().Model().GetProject().Row(0).inputs.Given(InputId::Air), std::nullopt);
    EXPECT_EQ(Cell(0, c.column), QString::fromUtf8(c.air));
    List().UndoAction->trigger();
}

INSTANTIATE_TEST_SUITE_P(
    Types, SharedSiteRowTest,
    ::testing::Values(RowAirCase{"NormsYearRound", 1, false, "Воздух для норм", "5,9 (Москва)"},
                      RowAirCase{"NormsHeatingSeason", 1, true, "Воздух для норм", "−1,7 (Москва)"},
                      RowAirCase{"Surface", 3, false, "Воздух для поверхности", "24,8 (Москва)"},
                      RowAirCase{"Freezing", 4, false, "Воздух против замерзания",
                                 "−23 (Москва)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
