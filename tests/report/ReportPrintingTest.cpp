/*
 * Drives the print command and the PDF export with a scripted dialog in place of the system's, and
 * judges them by the file that appears, its words and the message returned. The dialog's printer
 * writes to a path in a temporary folder, so no real printer is needed. Failures are provoked with
 * paths that cannot be written, and the text explaining each is compared whole.
 */
#include "report/ReportPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "CalculatedStates.h"
#include "PdfReader.h"
#include "report/PrintFailure.h"
#include "report/Unit2.h"
#include "support/ScriptedPrintDialog.h"

namespace rezadiv {
namespace {

using testing::CalculatedState;
using testing::ReadPdfPages;
using testing::ReadPdfWords;
using testing::ScriptedPrintDialog;

class ReportPrintingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, because members are initialised in order and this one asks dir for its
    // path.
    QString path = dir.filePath("printed.pdf");
    TForm2 form;
    CalcState state = CalculatedState(2);
};

// The page is filled even though the dialog is cancelled, so its texts can be read from the form
// afterwards, while no file appears and the form stays hidden.
TEST_F(ReportPrintingTest, CancelledDialogPrintsNothingButTheFormKeepsItsTexts) {
    ScriptedPrintDialog dialog(PrintChoice::Cancelled, path);
    RepButtonClick(form.QuickRep1, state, "Урал", dialog);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(form.QuickRep1.Text("QRRegName"),
              "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на "
              "поверхности изоляции");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ReportPrintingTest, ConfirmedDialogPrintsOneA4PortraitPageWhateverThePrinterHeld) {
    ScriptedPrintDialog dialog(PrintChoice::Confirmed, path);
    // The printer starts with A3, landscape and three copies; the report must override these, or
    // the sheet would not measure 210 by 297 mm.
    dialog.Printer().setPageSize(QPageSize(QPageSize::A3));
    dialog.Printer().setPageOrientation(QPageLayout::Landscape);
    dialog.Printer().setCopyCount(3);
    RepButtonClick(form.QuickRep1, state, "Урал", dialog);
    EXPECT_EQ(dialog.shown, 1);
    const auto pages = ReadPdfPages(path);
    EXPECT_EQ(pages.count, 1);
    EXPECT_NEAR(pages.width, 210.0, 0.5);
    EXPECT_NEAR(pages.height, 297.0, 0.5);
}

TEST_F(ReportPrintingTest, PdfFileHoldsTheSamePageAsPrinting) {
    ScriptedPrintDialog dialog(PrintChoice::Confirmed, path);
    RepButtonClick(form.QuickRep1, state, "Урал", dialog);
    const QString file = dir.filePath("written.pdf");
    // Takes the state and the region but no form, so the comparison shows that both ways lead to
    // the same page.
    ASSERT_TRUE(WriteReportPdf(state, "Урал", file));

    const auto printed = ReadPdfWords(path);
    const auto written = ReadPdfWords(file);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(written.size(), printed.size());
    // Keeps two equally blank pages from passing as the same.
    ASSERT_GT(written.size(), 50u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].text, printed[i].text);
        EXPECT_NEAR(written[i].left, printed[i].left, 0.01);
        EXPECT_NEAR(written[i].top, printed[i].top, 0.01);
    }
}

// Neither missing nor the folder in it exists, and the export must return false instead of
// creating them.
TEST_F(ReportPrintingTest, PdfFileThatCannotBeWrittenReportsFailure) {
    EXPECT_FALSE(WriteReportPdf(state, "Урал", dir.filePath("missing/folder/report.pdf")));
}

// The command tells whether the confirmed page reached its printer: nothing
// to say after a print or a cancelled dialog, the reason after a failure.
TEST_F(ReportPrintingTest, ReturnsAMessageOnlyWhenAConfirmedPrintFailed) {
    // This path could not be written, yet a cancelled dialog gives no message. The last part
    // confirms the same path and gets one, so the user's choice makes the difference.
    ScriptedPrintDialog cancelled(PrintChoice::Cancelled, dir.filePath("missing/a.pdf"));
    EXPECT_EQ(RepButtonClick(form.QuickRep1, state, "Урал", cancelled), std::nullopt);
    ScriptedPrintDialog printed(PrintChoice::Confirmed, path);
    EXPECT_EQ(RepButtonClick(form.QuickRep1, state, "Урал", printed), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(path));
    ScriptedPrintDialog failed(PrintChoice::Confirmed, dir.filePath("missing/a.pdf"));
    const auto message = RepButtonClick(form.QuickRep1, state, "Урал", failed);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("Отчет не записан в файл")))
        << message->toStdString();
}

struct FailureCase {
    const char* name;
    const char* file;  // in the test's folder; empty: no file and no printer
    const char* text;  // <dir> stands for the test's folder
};

// Each case names a target that cannot be printed to, and the full sentence expected for it.
class PrintFailureTextTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PrintFailureTextTest, NamesTheReasonInRussian) {
    const auto& c = GetParam();
    QTemporaryDir dir;
    // The file and the folder are made for every case, though only FolderIsAFile and NameOfAFolder
    // run into them.
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // With an empty name no output file is set at all, which gives the case of neither printer nor
    // file.
    if (*c.file != '\0') {
        printer.setOutputFileName(dir.filePath(QString::fromUtf8(c.file)));
    }
    // The page really cannot be printed there.
    EXPECT_FALSE(TForm2().QuickRep1.Print(printer));
    // Asked after the failed print, of the same printer. The temporary folder differs from run to
    // run, so its path is put in for <dir> only here.
    EXPECT_EQ(PrintFailureText(printer).toStdString(),
              QString::fromUtf8(c.text).replace(QStringLiteral("<dir>"), dir.path()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrintFailureTextTest,
    ::testing::Values(
        FailureCase{"FolderMissing", "missing/report.pdf",
                    "Отчет не записан в файл «<dir>/missing/report.pdf»: папка «<dir>/missing» "
                    "не существует."},
        FailureCase{"FolderIsAFile", "plain.txt/report.pdf",
                    "Отчет не записан в файл «<dir>/plain.txt/report.pdf»: «<dir>/plain.txt» — "
                    "это файл, а не папка."},
        FailureCase{"NameOfAFolder", "folder",
                    "Отчет не записан в файл «<dir>/folder»: под этим именем уже есть папка."},
        FailureCase{"NoPrinterAndNoFile", "",
                    "Отчет не напечатан: в системе нет доступного принтера."}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
