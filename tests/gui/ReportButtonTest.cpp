// "Печать отчета" on the window: the report of the type on the screen, after
// the print dialog, printed once on the printer chosen there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "WindowFixture.h"
#include "report/PdfReader.h"
#include "report/Unit2.h"
#include "support/ScriptedPrintDialog.h"

namespace rezadiv::testing {
namespace {

class ReportButtonTest : public WindowFixture {
protected:
    ScriptedPrintDialog& Answer(PrintChoice choice) {
        return AnswerPrintDialog(form->PrintDialog1, choice, path);
    }
    void PrintReport() { QTest::mouseClick(form->RepButton, Qt::LeftButton); }

    QTemporaryDir dir;
    QString path = dir.filePath("report.pdf");
};

TEST_F(ReportButtonTest, CancelledDialogPrintsNothing) {
    ChooseType(5);
    Calculate();
    EXPECT_EQ(boxes.TakeTexts(), QStringList{"Ширина канала недостаточна"});
    auto& dialog = Answer(PrintChoice::Cancelled);
    PrintReport();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportButtonTest, ConfirmedDialogPrintsTheCalculationOnScreenOnce) {
    ChooseType(1);
    Pick(form->RegK_List, QStringLiteral("Урал"));
    Calculate();
    auto& dialog = Answer(PrintChoice::Confirmed);
    PrintReport();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(ReadPdfPages(path).count, 1);
    const QString text = JoinedText(ReadPdfWords(path));
    EXPECT_TRUE(text.contains(QStringLiteral("Урал"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("нормам плотности теплового потока")));
    // The norm of the region (116 x 0,98 W/m) and the thickness, from the record.
    EXPECT_TRUE(text.contains(QStringLiteral("113,7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("66,8"))) << text.toStdString();
    // The report window carries the page but never shows itself.
    EXPECT_FALSE(Form2->isVisible());
}

// A confirmed print that cannot be written tells the user why, in Russian,
// and nothing is left behind as if it had been printed.
struct FailedPrintCase {
    const char* name;
    const char* file;  // inside the test's folder
    const char* reason;
};

class FailedPrintTest : public ReportButtonTest,
                        public ::testing::WithParamInterface<FailedPrintCase> {};

TEST_P(FailedPrintTest, SaysSoInAnInformationBox) {
    const auto& c = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder")));
    path = dir.filePath(QString::fromUtf8(c.file));
    ChooseType(1);
    Calculate();
    auto& dialog = Answer(PrintChoice::Confirmed);
    PrintReport();
    EXPECT_EQ(dialog.shown, 1);
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Информация");
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    const QString expected = QStringLiteral("Отчет не записан в файл «%1»: %2.")
                                 .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.reason))
                                 .replace(QStringLiteral("<dir>"), dir.path());
    EXPECT_EQ(shown[0].text.toStdString(), expected.toStdString());
    EXPECT_FALSE(QFileInfo(path).isFile());
}

INSTANTIATE_TEST_SUITE_P(Printers, FailedPrintTest,
                         ::testing::Values(FailedPrintCase{"FolderMissing", "missing/report.pdf",
                                                           "папка «<dir>/missing» не существует"},
                                           FailedPrintCase{"NameOfAFolder", "folder",
                                                           "под этим именем уже есть папка"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::testing
