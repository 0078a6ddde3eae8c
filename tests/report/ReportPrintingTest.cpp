#include "report/ReportPrinting.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "CalculatedStates.h"
#include "PdfReader.h"
#include "report/Unit2.h"
#include "support/ScriptedPrintDialog.h"
#include "workspace/CalcScreen.h"

namespace rezadiv {
namespace {

using testing::CalculatedState;
using testing::ReadPdfPages;
using testing::ReadPdfWords;
using testing::ScriptedPrintDialog;

class ReportPrintingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("printed.pdf");
    TForm2 form;
    CalcState state = CalculatedState(2);
};

TEST_F(ReportPrintingTest, CancelledDialogPrintsNothingButTheFormKeepsItsTexts) {
    ScriptedPrintDialog dialog(PrintChoice::Cancelled, path);
    RepButtonClick(form.QuickRep1, state, "Урал", dialog);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(form.QuickRep1.Text("QRRegName").toStdString(), TypeHeadings[2]);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ReportPrintingTest, ConfirmedDialogPrintsOneA4PortraitPageWhateverThePrinterHeld) {
    ScriptedPrintDialog dialog(PrintChoice::Confirmed, path);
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
    ASSERT_TRUE(WriteReportPdf(state, "Урал", file));

    const auto printed = ReadPdfWords(path);
    const auto written = ReadPdfWords(file);
    ASSERT_EQ(written.size(), printed.size());
    ASSERT_GT(written.size(), 50u);
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].text, printed[i].text);
        EXPECT_NEAR(written[i].left, printed[i].left, 0.01);
        EXPECT_NEAR(written[i].top, printed[i].top, 0.01);
    }
}

TEST_F(ReportPrintingTest, PdfFileThatCannotBeWrittenReportsFailure) {
    EXPECT_FALSE(WriteReportPdf(state, "Урал", dir.filePath("missing/folder/report.pdf")));
}

}  // namespace
}  // namespace rezadiv
