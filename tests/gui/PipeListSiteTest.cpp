// The building site of the object in the pipe-list window: chosen in the
// header as the main window chooses it, every row computed again at it, the
// air of each criterion shown with its source, the choice undone as any edit.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "PipeListFixture.h"
#include "ScriptedSiteChooser.h"

namespace rezadiv::testing {
namespace {

const ClimateStation* Moscow() {
    return FindStation(282);
}

class PipeListSiteTest : public PipeListFixture {
protected:
    ScriptedSiteChooser& Answer(std::vector<std::optional<SiteChoice>> answers) {
        return AnswerSites(window->Sites, std::move(answers));
    }
    void ClickSite() { QTest::mouseClick(window->SiteButton(), Qt::LeftButton); }
    QString Site() const { return window->SiteField()->text(); }

    // The column of the list under its caption.
    static int ColumnNamed(std::string_view caption) {
        const auto columns = ProjectColumns();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].caption == caption) {
                return static_cast<int>(c);
            }
        }
        ADD_FAILURE() << caption;
        return 0;
    }
    // The air of the norms, the surface and freezing, then the thickness,
    // joined by " | ".
    std::string Airs(int row) const {
        return QStringList{Cell(row, ColumnNamed("Воздух для норм")),
                           Cell(row, ColumnNamed("Воздух для поверхности")),
                           Cell(row, ColumnNamed("Воздух против замерзания")),
                           Cell(row, Column(ColumnKind::Thickness))}
            .join(" | ")
            .toStdString();
    }
};

// The sample's first pipe lies outdoors at 5 °C given; its fourth is of the
// surface temperature outdoors at 20 °C given; its fifth is of freezing with
// -20 °C typed into its box.
TEST_F(PipeListSiteTest, ASiteRecomputesEveryRowAndIsUndone) {
    OpenSample(5);
    ScriptedSiteChooser& chooser = Answer({SiteChoice{Moscow()}, std::nullopt});
    EXPECT_EQ(Site(), QStringLiteral("—"));
    // All year round: the norms of over 5000 h.
    const std::string before0 = "5 (задано) | 5 (задано) |  | 58,6";
    const std::string before3 = " | 20 (задано) |  | 15,3";
    EXPECT_EQ(Airs(0), before0);
    EXPECT_EQ(Airs(3), before3);

    ClickSite();
    EXPECT_EQ(chooser.asked, std::vector<const ClimateStation*>{nullptr});
    EXPECT_EQ(Site(), QStringLiteral("Москва (Московская)"));
    EXPECT_EQ(GetProject().Header().site, std::optional<int>(282));
    EXPECT_EQ(Airs(0), "5,9 (Москва) | 24,8 (Москва) |  | 58,0");
    // The air typed into the box of a single type wins over the site.
    EXPECT_EQ(Airs(3), before3);
    EXPECT_EQ(Airs(4), " |  | −20 (задано) | 43,5");
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(window->UndoAction->text(),
              QStringLiteral("Отменить изменение пункта строительства"));

    // Asked again, the dialog starts from the site; a cancel changes nothing.
    ClickSite();
    EXPECT_EQ(chooser.asked.back(), Moscow());
    EXPECT_EQ(window->UndoStack().count(), 1);

    window->UndoAction->trigger();
    EXPECT_EQ(Site(), QStringLiteral("—"));
    EXPECT_EQ(GetProject().Header().site, std::nullopt);
    EXPECT_EQ(Airs(0), before0);
    EXPECT_EQ(Airs(3), before3);
    EXPECT_FALSE(window->IsModified());
    window->RedoAction->trigger();
    EXPECT_EQ(Site(), QStringLiteral("Москва (Московская)"));
    EXPECT_EQ(Airs(0), "5,9 (Москва) | 24,8 (Москва) |  | 58,0");
}

// The list saved at a site opens at it, its rows computed there.
TEST_F(PipeListSiteTest, AListSavedAtASiteOpensAtIt) {
    OpenSample(1);
    Answer({SiteChoice{Moscow()}});
    ClickSite();
    const QString path = dir.filePath(QStringLiteral("at-moscow.json"));
    ASSERT_TRUE(window->SaveFile(path));
    window->NewAction->trigger();
    EXPECT_EQ(Site(), QStringLiteral("—"));
    ASSERT_TRUE(window->OpenFile(path));
    EXPECT_EQ(Site(), QStringLiteral("Москва (Московская)"));
    EXPECT_EQ(Airs(0), "5,9 (Москва) | 24,8 (Москва) |  | 58,0");
    EXPECT_EQ(window->UndoStack().count(), 0);
}

// The season and the service zone are chosen in their cells: the heating
// period takes the mean of that period, out of the service zone the surface
// temperature no longer applies.
TEST_F(PipeListSiteTest, TheSeasonAndTheServiceZoneChooseTheAirsAtTheSite) {
    OpenSample(1);
    Answer({SiteChoice{Moscow()}});
    ClickSite();
    Edit(0, Column(ColumnKind::Choice, OptionId::Season), QStringLiteral("отопительный период"));
    EXPECT_EQ(Airs(0), "−1,7 (Москва) | 24,8 (Москва) |  | 51,8");
    Edit(0, Column(ColumnKind::Choice, OptionId::ServiceZone), QStringLiteral("нет"));
    EXPECT_EQ(Airs(0), "−1,7 (Москва) |  |  | 51,8");
    // Each a step of its own, after the site's.
    EXPECT_EQ(window->UndoStack().count(), 3);
}

}  // namespace
}  // namespace rezadiv::testing
