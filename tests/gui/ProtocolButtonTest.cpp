// "Протокол расчета" on the window: the calculation on the screen with its
// steps, written into the file the designer names.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedListDialogs.h"
#include "WindowFixture.h"
#include "report/PdfReader.h"

namespace rezadiv::testing {
namespace {

class ProtocolButtonTest : public WindowFixture {
protected:
    // Puts scripted dialogs with this one file name into the window. The reference stays good
    // after the move, because moving the pointer leaves the object where it is, but only until
    // FileDialogs is replaced or the window is destroyed.
    ScriptedListDialogs& Answer(const QString& answer) {
        auto scripted = std::make_unique<ScriptedListDialogs>();
        // One name answers one file dialog; a second dialog in the same test would find the queue
        // empty and fail the test.
        scripted->paths.push_back(answer);
        ScriptedListDialogs& dialogs = *scripted;
        form->FileDialogs = std::move(scripted);
        return dialogs;
    }
    void WriteProtocol() { QTest::mouseClick(form->ProtoButton, Qt::LeftButton); }

    QTemporaryDir dir;
};

TEST_F(ProtocolButtonTest, WritesTheCalculationOnTheScreenWithItsSteps) {
    ChooseType(1);
    Pick(form->RegK_List, QStringLiteral("Урал"));
    Calculate();
    const QString path = dir.filePath("протокол.pdf");
    ScriptedListDialogs& dialogs = Answer(path);
    WriteProtocol();
    EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("Протокол расчета")});
    EXPECT_TRUE(dialogs.filters.front().contains(QStringLiteral("*.odt")));
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    const QString text = JoinedText(ReadPdfWords(path));
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет толщины тепловой изоляции трубопроводов")));
    // The region's coefficient and the norm it gives (116 x 0,98 W/m), the
    // thickness of the result line.
    // A subscript is set smaller and lower: the PDF's words hold it apart.
    EXPECT_TRUE(text.contains(QStringLiteral("K р = 0,98"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("q н = K р ·q т = 0,98·116 = 113,7 Вт/м")))
        << text.toStdString();
    // The thickness to 0,1 mm, as the result line states it.
    EXPECT_TRUE(text.contains(QStringLiteral("δ = 66,8 мм"))) << text.toStdString();
    // The first sheet's title block counts the sheets.
    EXPECT_TRUE(text.contains(QStringLiteral("Листов"))) << text.toStdString();
}

TEST_F(ProtocolButtonTest, BeforeACalculationSaysWhatToDo) {
    ChooseType(3);
    ScriptedListDialogs& dialogs = Answer(dir.filePath("none.pdf"));
    WriteProtocol();
    EXPECT_EQ(boxes.TakeTexts(), QStringList{QStringLiteral(
                                     "Протокол составляется по выполненному расчету.\n"
                                     "Сначала нажмите «Расчет толщины тепловой изоляции».")});
    // The refusal comes before the file dialog: no title is noted and the queued name stays
    // unused, which ScriptedListDialogs does not count as a failure.
    EXPECT_TRUE(dialogs.titles.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
}

TEST_F(ProtocolButtonTest, AfterAnEditSinceTheCalculationAsksForItAgain) {
    ChooseType(1);
    Calculate();
    Type(form->Edit1, QStringLiteral("-5"));
    // This single name has to last through three clicks. The first two are refused before a dialog
    // opens, so it is still in the queue for the third, which writes the file.
    ScriptedListDialogs& dialogs = Answer(dir.filePath("changed.pdf"));
    WriteProtocol();
    EXPECT_EQ(boxes.TakeTexts(), QStringList{QStringLiteral(
                                     "Исходные данные изменены после расчета.\n"
                                     "Сначала нажмите «Расчет толщины тепловой изоляции».")});
    EXPECT_TRUE(dialogs.titles.isEmpty());
    // An option changed counts as well; calculated again, the protocol is written.
    Calculate();
    form->Stat_LabClick();
    WriteProtocol();
    EXPECT_EQ(boxes.TakeTexts().size(), 1);
    Calculate();
    WriteProtocol();
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath("changed.pdf")));
}

TEST_F(ProtocolButtonTest, AnotherExtensionIsRefusedInRussian) {
    ChooseType(4);
    Calculate();
    boxes.TakeTexts();
    Answer(dir.filePath("protocol.docx"));
    WriteProtocol();
    EXPECT_EQ(boxes.TakeTexts(),
              QStringList{QStringLiteral(
                  "Файл не записан.\nПротокол записывается в файл PDF (*.pdf) или ODT (*.odt)")});
    EXPECT_FALSE(QFile::exists(dir.filePath("protocol.docx")));
}

TEST_F(ProtocolButtonTest, ANameWithoutExtensionBecomesAPdf) {
    ChooseType(5);
    Calculate();
    // Calculating type 5 from its starting values warns that the channel is too narrow; left in
    // the list, that warning would fail the empty check below.
    boxes.TakeTexts();
    Answer(dir.filePath("канал"));
    WriteProtocol();
    EXPECT_TRUE(boxes.TakeTexts().isEmpty());
    // The name chosen was «канал», so reading pages from «канал.pdf» shows that the extension was
    // added and that the file really is a PDF.
    EXPECT_GE(ReadPdfPages(dir.filePath("канал.pdf")).count, 1);
}

}  // namespace
}  // namespace rezadiv::testing
