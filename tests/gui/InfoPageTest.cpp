// The information pages that the menu labels show in place of the input
// screen: their texts as laid out in the real page boxes, their heading, and
// what showing a page leaves of the calculation state.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "WindowFixture.h"

namespace rezadiv::testing {
namespace {

struct PageCase {
    const char* name;
    TForm1::Label* TForm1::*label;
    TForm1::Memo* TForm1::*page;
    const char* heading;
    const char* file;
    int lineCount;
    bool scrollBar;
    bool white;  // otherwise the window colour of the system
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoPageTest : public WindowFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void ShowPage() { QTest::mouseClick(form.get()->*GetParam().label, Qt::LeftButton); }
    TForm1::Memo* Page() const { return form.get()->*GetParam().page; }

    // The page file as committed, without the line break that ends it.
    QString FileText() const {
        QFile file(QStringLiteral(REZADIV_PAGES_DIR "/") + QString::fromLatin1(GetParam().file));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(u'\n')) {
            text.chop(1);
        }
        return text;
    }
};

TEST_P(InfoPageTest, ShowsOnlyItsPageUnderTheCaptionOfItsLabel) {
    const auto& c = GetParam();
    ShowPage();
    for (TForm1::Memo* memo : {form->Memo1, form->Memo2, form->Memo3, form->Memo4}) {
        EXPECT_EQ(memo->isVisible(), memo == Page()) << memo->objectName().toStdString();
    }
    EXPECT_EQ(form->Head_Lab->Caption(), c.heading);
    // The first line of the heading is empty, the caption stands on the second.
    const TForm1::Label* label = form.get()->*c.label;
    EXPECT_EQ(form->Head_Lab->Lines(), QStringList({"", label->Caption()}));
    EXPECT_EQ(form->State().CurCalcType, 0);
}

TEST_P(InfoPageTest, IsAReadOnlyPageWithoutBorderInItsFaceAndColours) {
    const auto& c = GetParam();
    TForm1::Memo* page = Page();
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_EQ(page->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(page->verticalScrollBarPolicy(),
              c.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(page->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QFontInfo face(page->font());
    EXPECT_EQ(face.family(), "Liberation Sans");
    EXPECT_EQ(face.pixelSize(), 12);
    EXPECT_FALSE(face.bold());
    EXPECT_EQ(page->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(page->palette().color(QPalette::Base),
              c.white ? QColor(255, 255, 255) : QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(page->geometry(), QRect(382, 58, 395, 449));
}

TEST_P(InfoPageTest, HoldsTheLinesOfItsFile) {
    const auto& c = GetParam();
    const QString text = FileText();
    EXPECT_EQ(Page()->toPlainText(), text);
    EXPECT_EQ(Page()->document()->blockCount(), c.lineCount);
    EXPECT_EQ(text.count(u'\n') + 1, c.lineCount);
}

// Laid out in the page box as it shows on the screen, every line of the file
// stays one line: none is wrapped or cut at the right edge.
TEST_P(InfoPageTest, NoLineWrapsAtTheRealWidthOfThePage) {
    const auto& c = GetParam();
    ShowPage();
    TForm1::Memo* page = Page();
    QTextDocument* document = page->document();
    const qreal usable = page->viewport()->width() - 2 * document->documentMargin();
    EXPECT_GE(usable, c.scrollBar ? 370 : 387) << "the page texts are broken for this width";
    EXPECT_EQ(page->verticalScrollBar()->isVisible(), c.scrollBar);

    int lines = 0;
    qreal widest = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for its place lays the block out at the page's width.
        document->documentLayout()->blockBoundingRect(block);
        lines += block.layout()->lineCount();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth());
        }
        EXPECT_EQ(block.layout()->lineCount(), 1)
            << "line " << block.blockNumber() + 1 << ": " << block.text().toStdString();
    }
    EXPECT_EQ(lines, c.lineCount);
    EXPECT_LE(widest, usable);
    RecordProperty("usable_width", QString::number(usable).toStdString());
    RecordProperty("widest_line", QString::number(widest).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, InfoPageTest,
    ::testing::Values(PageCase{"GeneralInformation", &TForm1::Label1, &TForm1::Memo1,
                               "\nОбщие сведения о материале", "Memo1.txt", 18, false, true},
                      PageCase{"Recommendations", &TForm1::Label2, &TForm1::Memo2,
                               "\nРекомедации по применению", "Memo2.txt", 179, true, true},
                      PageCase{"Characteristics", &TForm1::Label3, &TForm1::Memo3,
                               "\nТехнические характеристики", "Memo3.txt", 54, true, false},
                      PageCase{"UserGuide", &TForm1::Label5, &TForm1::Memo4,
                               "\nМетодические указания         ", "Memo4.txt", 42, true, false}),
    [](const auto& info) { return info.param.name; });

using PageSwitchTest = WindowFixture;

using Names = std::set<std::string>;

// The names of the controls of the window that show now.
Names VisibleControls(const TForm1& form) {
    Names names;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && control->isVisible()) {
            names.insert(control->objectName().toStdString());
        }
    }
    return names;
}

// What a page leaves on the screen besides itself.
Names LeftColumnAndHeadingWith(std::initializer_list<std::string> more) {
    Names names = {"Fon_Image", "Label9", "Label6",  "Label7",   "Label1",  "Label3",
                   "Label2",    "Label5", "Label4",  "List_Lab", "Site_Lab", "Title_Lab", "Label8", "Panel22",
                   "Panel33",   "Panel2", "Panel26", "Panel34",  "Head_Lab"};
    names.insert(more);
    return names;
}

TEST_F(PageSwitchTest, APageHidesExactlyTheInputScreenAndAnOpenPickerStaysOverIt) {
    ChooseType(1);
    QTest::mouseClick(form->Edit3, Qt::LeftButton);
    ASSERT_TRUE(form->DiaList->isVisible());

    QTest::mouseClick(form->Label3, Qt::LeftButton);
    EXPECT_EQ(VisibleControls(*form), LeftColumnAndHeadingWith({"Memo3", "DiaList"}));
    // The picker lies over the page, where the user can still pick from it.
    const QPoint picker = form->DiaList->geometry().center();
    ASSERT_TRUE(form->Memo3->geometry().contains(picker));
    QWidget* hit = form->childAt(picker);
    EXPECT_TRUE(hit == form->DiaList || form->DiaList->isAncestorOf(hit));
}

TEST_F(PageSwitchTest, APageAfterAPageShowsOnlyTheLastOne) {
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    QTest::mouseClick(form->Label5, Qt::LeftButton);
    EXPECT_EQ(VisibleControls(*form), LeftColumnAndHeadingWith({"Memo4"}));
    QTest::mouseClick(form->Label2, Qt::LeftButton);
    EXPECT_EQ(VisibleControls(*form), LeftColumnAndHeadingWith({"Memo2"}));
    EXPECT_EQ(form->Head_Lab->Caption(), "\nРекомедации по применению");
}

TEST_F(PageSwitchTest, TheTypeAndItsRecordOutlastAPage) {
    ChooseType(1);
    Type(form->Edit1, "5");
    Type(form->Edit4, "150");
    Calculate();
    const CalcState before = form->State();
    const QString result = form->Res_Lab->Caption();
    ASSERT_NE(result, "Толщина тепловой изоляции = 0,0 мм");

    QTest::mouseClick(form->Label2, Qt::LeftButton);
    EXPECT_EQ(form->State().CurCalcType, 1);
    EXPECT_EQ(form->State().DoneFlag, before.DoneFlag);
    EXPECT_EQ(form->State().CalcRecords, before.CalcRecords);
    // What is typed on another type's screen does not reach type 1's record.
    ChooseType(2);
    Type(form->Edit1, "25,5");
    QTest::mouseClick(form->Label1, Qt::LeftButton);

    ChooseType(1);
    for (TForm1::Memo* memo : {form->Memo1, form->Memo2, form->Memo3, form->Memo4}) {
        EXPECT_FALSE(memo->isVisible()) << memo->objectName().toStdString();
    }
    EXPECT_EQ(form->Head_Lab->Caption(),
              "Расчет толщины изоляции\n по нормам плотности теплового потока");
    EXPECT_EQ(form->Edit1->text(), "5");
    EXPECT_EQ(form->Edit4->text(), "150");
    EXPECT_EQ(form->Res_Lab->Caption(), result);
    EXPECT_TRUE(form->Button2->isVisible());
    EXPECT_TRUE(form->Panel6->isVisible());
}

}  // namespace
}  // namespace rezadiv::testing
