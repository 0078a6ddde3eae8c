#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "Keyboard.h"
#include "app/SiteDialog.h"

namespace rezadiv::testing {
namespace {

QStringList Shown(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) {
        items << list->item(row)->text();
    }
    return items;
}

// The texts of the dialog's labels, in the order they were made.
QStringList LabelTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

struct SearchCase {
    const char* typed;
    QStringList found;
};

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
    ASSERT_NE(dialog.Selected(), nullptr);
    EXPECT_EQ(dialog.Selected()->id, 282);
    const QStringList labels = LabelTexts(dialog);
    EXPECT_TRUE(labels.contains(QStringLiteral("Москва (Московская)")));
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
    ASSERT_LT(at + 1, labels.size());
    EXPECT_EQ(labels[at + 1], QStringLiteral("Восточная Сибирь"));
}

TEST(SiteDialog, NothingFoundLeavesNothingToChoose) {
    SiteDialog dialog(nullptr, nullptr);
    TypeText(dialog.SearchBox(), QStringLiteral("Атлантида"));
    EXPECT_EQ(dialog.Selected(), nullptr);
    EXPECT_FALSE(Button(dialog, QStringLiteral("Выбрать"))->isEnabled());
    EXPECT_TRUE(LabelTexts(dialog).contains(QStringLiteral("Пункт с таким названием не найден")));
}

TEST(SiteDialog, OpensOnTheCurrentSiteAndWalksTheListWithArrows) {
    SiteDialog dialog(nullptr, FindStation(529));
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
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.NoSiteChosen());
}

}  // namespace
}  // namespace rezadiv::testing
