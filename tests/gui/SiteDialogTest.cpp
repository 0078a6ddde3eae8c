/*
 * Drives the dialog that picks a climate station through its own widgets: text is typed, buttons
 * clicked and keys pressed, then the result rows, labels, selected station and dialog result are
 * read back. A station is reached by its name or by the nearest one to typed coordinates, and both
 * ways end in Selected(). Widgets without an accessor are found by their visible text, so the
 * Russian captions are part of what is tested. Dialogs are built inside the tests, on no station
 * or on one from FindStation, and share no state.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "Keyboard.h"
#include "app/SiteDialog.h"

namespace rezadiv::testing {
namespace {

// Keeps the order of the rows, so comparing with an expected list checks the sorting as well as
// the content.
QStringList Shown(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) {
        items << list->item(row)->text();
    }
    return items;
}

// The texts of the dialog's labels, in the order they were made.
QStringList LabelTexts(const QDialog& dialog) {
    // findChildren does not look at visibility, so labels can be read from a dialog that was never
    // shown.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// The caption has to match whole. Callers use the result at once, so a caption changed in the
// dialog must be changed in these tests too.
QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// The complete result list in row order; an empty one means that nothing may match.
struct SearchCase {
    const char* typed;
    QStringList found;
};

// Case does not matter, a match may lie inside the name (моск finds Подмосковная), and ё typed
// finds a name spelled with е. Stations of the same name are told apart by the subject in
// brackets.
TEST(SiteDialog, FindsStationsAsTheNameIsTyped) {
    const SearchCase cases[] = {
        {"моск", {"Москва (Московская)", "Подмосковная (Московская)"}},
        {"ОКТЯБРЬСК",
         {"Октябрьское (Ханты-Мансийский АО - Югра)", "Октябрьское (Челябинская)"}},
        {"Берёзово", {"Березово (Ханты-Мансийский АО - Югра)"}},
        {"петропавловск-к", {"Петропавловск-Камчатский (Камчатский)"}},
        {"Атлантида", {}},
    };
    for (const auto& c : cases) {
        SiteDialog dialog(nullptr, nullptr);
        TypeText(dialog.SearchBox(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Shown(dialog.Results()), c.found) << c.typed;
    }
}

TEST(SiteDialog, ShowsTheFiguresOfTheSelectedStation) {
    SiteDialog dialog(nullptr, nullptr);
    TypeText(dialog.SearchBox(), QStringLiteral("Москва"));
    // Typing alone selects a station; no row is clicked.
    ASSERT_NE(dialog.Selected(), nullptr);
    EXPECT_EQ(dialog.Selected()->id, 282);
    const QStringList labels = LabelTexts(dialog);
    EXPECT_TRUE(labels.contains(QStringLiteral("Москва (Московская)")));
    // The figure is shown with the minus sign U+2212, not with the keyboard's hyphen.
    EXPECT_TRUE(labels.contains(QStringLiteral("−23 °C")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Климатические параметры по СП 131.13330.2025")));
    EXPECT_TRUE(Button(dialog, QStringLiteral("Выбрать"))->isEnabled());
}

// The dialog names the region the station's subject will propose.
TEST(SiteDialog, NamesTheRegionOfTheStationsSubject) {
    SiteDialog dialog(nullptr, nullptr);
    TypeText(dialog.SearchBox(), QStringLiteral("Туруханск"));
    ASSERT_NE(dialog.Selected(), nullptr);
    const QStringList labels = LabelTexts(dialog);
    const auto at = labels.indexOf(QStringLiteral("Район по субъекту:"));
    ASSERT_GE(at, 0) << labels.join(" | ").toStdString();
    // The value is read from the label after its caption, so the dialog has to create the two one
    // right after the other. The check keeps at + 1 inside the list.
    ASSERT_LT(at + 1, labels.size());
    EXPECT_EQ(labels[at + 1], QStringLiteral("Восточная Сибирь"));
}

TEST(SiteDialog, NothingFoundLeavesNothingToChoose) {
    SiteDialog dialog(nullptr, nullptr);
    TypeText(dialog.SearchBox(), QStringLiteral("Атлантида"));
    EXPECT_EQ(dialog.Selected(), nullptr);
    // The button follows the selection: without a station there is nothing to accept.
    EXPECT_FALSE(Button(dialog, QStringLiteral("Выбрать"))->isEnabled());
    EXPECT_TRUE(LabelTexts(dialog).contains(QStringLiteral("Пункт с таким названием не найден")));
}

TEST(SiteDialog, OpensOnTheCurrentSiteAndWalksTheListWithArrows) {
    SiteDialog dialog(nullptr, FindStation(529));
    // Two stations bear this name, so the dialog has to select the one it was given, not just the
    // first row found. Up from 529 reaches 518, and Down returns.
    EXPECT_EQ(dialog.SearchBox()->text(), QStringLiteral("Октябрьское"));
    ASSERT_NE(dialog.Selected(), nullptr);
    EXPECT_EQ(dialog.Selected()->id, 529);
    QTest::keyClick(dialog.SearchBox(), Qt::Key_Up);
    EXPECT_EQ(dialog.Selected()->id, 518);
    QTest::keyClick(dialog.SearchBox(), Qt::Key_Down);
    EXPECT_EQ(dialog.Selected()->id, 529);
}

TEST(SiteDialog, NoSiteIsAChoiceOfItsOwn) {
    SiteDialog dialog(nullptr, FindStation(282));
    Button(dialog, QStringLiteral("Без пункта"))->click();
    // Leaving the site out is accepted like a choice, which keeps it apart from cancelling;
    // NoSiteChosen() then tells it from a station chosen.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.NoSiteChosen());
}

// Coordinates are kept as typed text, so that decimal commas, points and an empty box go through
// the dialog's own parsing.
struct NearestCase {
    const char* name;
    const char* latitude;
    const char* longitude;
    int station;       // the station selected afterwards
    const char* line;  // what the dialog says beside the boxes
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const NearestCase& c, std::ostream* os) {
    *os << c.name;
}

class NearestStationDialogTest : public ::testing::TestWithParam<NearestCase> {};

// The dialog opens on Москва; the coordinates typed select the nearest
// station with its figures, or leave Москва selected and say which box is wrong.
TEST_P(NearestStationDialogTest, SelectsTheNearestStationOrNamesTheWrongBox) {
    const NearestCase& c = GetParam();
    SiteDialog dialog(nullptr, FindStation(282));
    TypeText(dialog.LatitudeBox(), QString::fromUtf8(c.latitude));
    TypeText(dialog.LongitudeBox(), QString::fromUtf8(c.longitude));
    dialog.NearestButton()->click();
    ASSERT_NE(dialog.Selected(), nullptr);
    EXPECT_EQ(dialog.Selected()->id, c.station);
    // KremlinWithCommas expects 282, which was selected from the start, so there only this line
    // shows that the search ran.
    EXPECT_EQ(dialog.NearestLine()->text(), QString::fromUtf8(c.line));
    EXPECT_TRUE(LabelTexts(dialog).contains(
        QString::fromUtf8(std::string(dialog.Selected()->name) + " (" +
                          std::string(dialog.Selected()->subject) + ")")));
    // A wrong coordinate does not block the choice, because the earlier station is still selected.
    EXPECT_TRUE(Button(dialog, QStringLiteral("Выбрать"))->isEnabled());
}

// The limits are strict: -200 is refused, not wrapped round to 160, and an empty box gets the same
// message as a number out of range. The case names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Places, NearestStationDialogTest,
    ::testing::Values(NearestCase{"KremlinWithCommas", "55,75", "37,62", 282,
                                  "Ближайшая станция: Москва (Московская), 0,7 км"},
                      NearestCase{"KaliningradWithPoints", "54.7", "20.5", 148,
                                  "Ближайшая станция: Калининград (Калининградская), 8,6 км"},
                      NearestCase{"WholeDegrees", "60", "30", 261,
                                  "Ближайшая станция: Санкт-Петербург (Ленинградская), 19 км"},
                      NearestCase{"EastOfTurukhansk", "65,8", "88,5", 241,
                                  "Ближайшая станция: Туруханск (Красноярский), 25 км"},
                      NearestCase{"LatitudeOffTheGlobe", "91", "37", 282,
                                  "Широта: нужно число от −90 до 90"},
                      NearestCase{"LongitudeOffTheGlobe", "55", "-200", 282,
                                  "Долгота: нужно число от −180 до 180"},
                      NearestCase{"NoLatitude", "", "37", 282, "Широта: нужно число от −90 до 90"}),
    [](const auto& info) { return info.param.name; });

// Enter in a coordinate box finds, and the dialog stays open for the choice.
TEST(SiteDialog, EnterInACoordinateBoxFindsWithoutChoosing) {
    SiteDialog dialog(nullptr, FindStation(282));
    // Without this the visibility check below would fail whatever Enter did.
    dialog.show();
    TypeText(dialog.LatitudeBox(), QStringLiteral("60"));
    TypeText(dialog.LongitudeBox(), QStringLiteral("30"));
    QTest::keyClick(dialog.LongitudeBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // 0 is also QDialog::Rejected, so this alone does not prove the dialog open; the visibility
    // check does.
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_NE(dialog.Selected(), nullptr);
    EXPECT_EQ(dialog.Selected()->id, 261);
    // Enter in the name's box still chooses the station selected.
    QTest::keyClick(dialog.SearchBox(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Selected()->id, 261);
}

// The row of the coordinates lies between the name's box and the list, every
// control of the dialog on its own place and every caption whole, with the
// longest line the search can give.
TEST(SiteDialog, TheCoordinatesRowOverlapsNothing) {
    SiteDialog dialog(nullptr, FindStation(282));
    // A refused search comes first, so the layout is measured after the line has changed from a
    // message to a result.
    TypeText(dialog.LatitudeBox(), QStringLiteral("-91"));
    dialog.NearestButton()->click();
    TypeText(dialog.LatitudeBox(), QStringLiteral("51,97"));
    TypeText(dialog.LongitudeBox(), QStringLiteral("113,5"));
    dialog.NearestButton()->click();
    dialog.show();
    // Child widgets count as visible only once the dialog is shown, and the layout is settled by
    // then.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<QWidget*> shown;
    // geometry() is relative to the parent, so only siblings can be compared; the inner parts of a
    // list or box would overlap their owner by design.
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible()) {
            shown.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(dialog.rect().contains(shown[i]->geometry())) << i;
        // Starting at i + 1 takes each pair once: three widgets give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->metaObject()->className() << " and "
                << shown[j]->metaObject()->className();
        }
        // A label that does not wrap is cut off when narrower than its size hint. Wrapping labels
        // may be narrower, so the nearest line is checked by height at the end.
        if (auto* label = qobject_cast<QLabel*>(shown[i]); label && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    EXPECT_LT(dialog.SearchBox()->geometry().bottom(), dialog.LatitudeBox()->geometry().top());
    EXPECT_LT(dialog.LatitudeBox()->geometry().bottom(), dialog.Results()->geometry().top());
    // heightForWidth gives the height the wrapped text needs at the label's present width;
    // anything less would hide its last row.
    EXPECT_GE(dialog.NearestLine()->height(),
              dialog.NearestLine()->heightForWidth(dialog.NearestLine()->width()));
}

}  // namespace
}  // namespace rezadiv::testing
