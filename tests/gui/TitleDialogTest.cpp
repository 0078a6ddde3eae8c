// "Реквизиты документов" on the main window: the dialog of the title
// block's fields, which the window's protocols take and the settings keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ScriptedListDialogs.h"
#include "WindowFixture.h"
#include "app/TitleBoxes.h"
#include "app/TitleDialog.h"
#include "report/PdfReader.h"

namespace rezadiv::testing {
namespace {

using H = ProjectHeader;

// Types into the dialog once it is open, as a user does, then presses OK.
void WhenTheDialogOpens(std::function<void(TitleDialog&)> fill) {
    QTimer::singleShot(0, [fill] {
        auto* dialog = qobject_cast<TitleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fill(*dialog);
    });
}


void Line(TitleDialog& dialog, std::string H::*field, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(dialog.Boxes().Box(field));
    ASSERT_NE(line, nullptr);
    line->setText(text);
}

void PressOk(TitleDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

void FillEveryField(TitleDialog& dialog) {
    dialog.ObjectEdit()->setText(QStringLiteral("Котельная № 5"));
    Line(dialog, &H::organisation, QStringLiteral("ООО «Теплопроект»"));
    Line(dialog, &H::designation, QStringLiteral("2027-015-ТС"));
    auto* stage = qobject_cast<QComboBox*>(dialog.Boxes().Box(&H::stage));
    stage->setCurrentIndex(stage->findText(QStringLiteral("П")));
    Line(dialog, &H::designer, QStringLiteral("Иванов И. И."));
    Line(dialog, &H::approver, QStringLiteral("Кузнецов В. Н."));
    // A date that is none keeps the dialog open with the reason.
    Line(dialog, &H::designerDate, QStringLiteral("32.01.2027"));
    PressOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Refusal()->text(),
              QStringLiteral("Дата (Разработал): нужна дата в виде ДД.ММ.ГГГГ"));
    Line(dialog, &H::designerDate, QStringLiteral("11.01.2027"));
    PressOk(dialog);
}

H Filled() {
    H h;
    h.object = "Котельная № 5";
    h.organisation = "ООО «Теплопроект»";
    h.designation = "2027-015-ТС";
    h.stage = "П";
    h.designer = "Иванов И. И.";
    h.designerDate = "11.01.2027";
    h.approver = "Кузнецов В. Н.";
    return h;
}

class TitleDialogTest : public WindowFixture {};

// The fields go into the title block of the protocol the window writes.
TEST_F(TitleDialogTest, TheWindowsProtocolTakesTheFieldsOfTheDialog) {
    WhenTheDialogOpens(FillEveryField);
    QTest::mouseClick(form->Title_Lab, Qt::LeftButton);
    EXPECT_EQ(form->TitleFields(), Filled());

    ChooseType(1);
    Calculate();
    QTemporaryDir dir;
    const QString path = dir.filePath("протокол.pdf");
    auto scripted = std::make_unique<ScriptedListDialogs>();
    scripted->paths.push_back(path);
    form->FileDialogs = std::move(scripted);
    QTest::mouseClick(form->ProtoButton, Qt::LeftButton);
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    const QString text = JoinedText(ReadPdfWords(path));
    for (const char* field : {"ООО «Теплопроект»", "2027-015-ТС", "Разраб.", "Иванов И. И.",
                              "11.01.2027", "Утв.", "Кузнецов В. Н.", "Котельная № 5"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field << "\n" << text.toStdString();
    }
}

// Cancel leaves the fields as they were.
TEST_F(TitleDialogTest, CancelKeepsTheFieldsAsTheyWere) {
    WhenTheDialogOpens([](TitleDialog& dialog) {
        dialog.ObjectEdit()->setText(QStringLiteral("Другой объект"));
        dialog.reject();
    });
    QTest::mouseClick(form->Title_Lab, Qt::LeftButton);
    EXPECT_EQ(form->TitleFields(), H{});
}

// The settings keep the fields for the next run; the label takes the free
// strip between the exit and the pipe list, overlapping neither.
TEST(TitleSettingsTest, TheNextRunOpensWithTheFieldsKept) {
    QTemporaryDir dir;
    const QString settings = dir.filePath("rezadiv.ini");
    {
        TForm1 form(nullptr, settings);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QRect label = form.Title_Lab->geometry();
        EXPECT_FALSE(label.intersects(form.Label4->geometry()));
        EXPECT_FALSE(label.intersects(form.List_Lab->geometry()));
        EXPECT_GE(label.width(), form.Title_Lab->sizeHint().width());
        WhenTheDialogOpens(FillEveryField);
        QTest::mouseClick(form.Title_Lab, Qt::LeftButton);
        EXPECT_EQ(form.TitleFields(), Filled());
    }
    TForm1 again(nullptr, settings);
    EXPECT_EQ(again.TitleFields(), Filled());
}

}  // namespace
}  // namespace rezadiv::testing
