// The pipe list leaves the window as an Excel workbook, a CSV file, a PDF
// file or on paper, and shows the cylinders to order.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>

#include <functional>
#include <ostream>

#include "PipeListFixture.h"
#include "report/PdfReader.h"
#include "support/ScriptedPrintDialog.h"

namespace rezadiv::testing {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ExportCase {
    const char* name;
    QAction* PipeListWindow::*action;
    const char* title;
    const char* suffix;
    // What the written file must hold.
    std::function<void(const QString& path)> check;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportTest : public PipeListFixture, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, WritesTheFileTheUserNamed) {
    const auto& c = GetParam();
    OpenSample(9);
    dialogs->paths = {dir.filePath("список")};
    (window.get()->*c.action)->trigger();
    EXPECT_EQ(dialogs->titles, QStringList{c.title});
    // The dialog offers the list's own name with the export's suffix.
    EXPECT_EQ(dialogs->suggestions, QStringList{dir.filePath("sample.") + c.suffix});
    const QString path = dir.filePath("список.") + c.suffix;
    ASSERT_TRUE(QFile::exists(path));
    c.check(path);
    // An export is no save: the list keeps its file and its state.
    EXPECT_EQ(window->FilePath(), dir.filePath("sample.json"));
}

TEST_P(ExportTest, FailureIsShownAndLeavesNothing) {
    const auto& c = GetParam();
    OpenSample(2);
    const QString missing = dir.filePath(QStringLiteral("нет/список.") + c.suffix);
    dialogs->paths = {missing};
    (window.get()->*c.action)->trigger();
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Файл не записан.\nПапка «%1» не существует.")
                                 .arg(dir.filePath(QStringLiteral("нет"))));
    EXPECT_FALSE(QFile::exists(missing));
}

// A standard reader opens the workbook and finds the length of the first pipe
// as a number, in whatever locale the window runs.
void IsWorkbook(const QString& path) {
    const QByteArray bytes = Bytes(path);
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    EXPECT_TRUE(bytes.contains("xl/workbook.xml"));
    QProcess reader;
    reader.start(QStringLiteral(REZADIV_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "rows = list(openpyxl.load_workbook(sys.argv[1]).active.values)\n"
                                 "head = next(i for i, row in enumerate(rows) if row[0] == '№')\n"
                                 "print(repr(rows[head + 1][rows[head].index('Длина, м')]))"),
                  path});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    EXPECT_EQ(reader.readAllStandardOutput().trimmed().toStdString(), "3.6");
}

void IsExcelCsv(const QString& path) {
    const QByteArray bytes = Bytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("Т-9;"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(";3,6;")));
}

void IsListPdf(const QString& path) {
    const PdfPages pages = ReadPdfPages(path);
    EXPECT_GE(pages.count, 1);
    EXPECT_NEAR(pages.width, 297.0, 0.5);
    EXPECT_TRUE(JoinedText(ReadPdfWords(path)).contains("Т-9"));
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportTest,
                         ::testing::Values(ExportCase{"Excel", &PipeListWindow::ExportXlsxAction,
                                                      "Экспорт в Excel", "xlsx", IsWorkbook},
                                           ExportCase{"Csv", &PipeListWindow::ExportCsvAction,
                                                      "Экспорт в CSV", "csv", IsExcelCsv},
                                           ExportCase{"Pdf", &PipeListWindow::ExportPdfAction,
                                                      "Экспорт в PDF", "pdf", IsListPdf}),
                         [](const auto& info) { return info.param.name; });

class PrintTest : public PipeListFixture {
protected:
    ScriptedPrintDialog& Answer(PrintChoice choice) {
        return AnswerPrintDialog(window->PrintDialog, choice, path);
    }
    QString path = dir.filePath("printed.pdf");
};

TEST_F(PrintTest, ConfirmedDialogPrintsEverySheet) {
    OpenSample(60);
    auto& dialog = Answer(PrintChoice::Confirmed);
    Press(QKeySequence::Print);
    EXPECT_EQ(dialog.shown, 1);
    const PdfPages pages = ReadPdfPages(path);
    EXPECT_GT(pages.count, 1);
    EXPECT_NEAR(pages.width, 297.0, 0.5);
    EXPECT_NEAR(pages.height, 210.0, 0.5);
    const QString text = JoinedText(ReadPdfWords(path));
    EXPECT_TRUE(text.contains(QString("Лист %1 из %1").arg(pages.count))) << text.toStdString();
}

TEST_F(PrintTest, CancelledDialogPrintsNothing) {
    OpenSample(3);
    auto& dialog = Answer(PrintChoice::Cancelled);
    window->PrintAction->trigger();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(QFile::exists(path));
}

using TotalsTest = PipeListFixture;

// The totals of the seven sample pipes, size by size, then the whole; the
// first works all year and takes 108×60 by the norms of over 5000 h.
const QStringList SampleTotals{
    "57×40 | 6 | 0,074",   "76×50 | 12 | 0,269", "89×20 | 8 | 0,059",  "108×60 | 3 | 0,114",
    "159×20 | 10 | 0,125", "219×40 | 6 | 0,234", "Итого | 45 | 0,876",
};
// The same when the first pipe, 108×60, is 120 m long.
const QStringList SampleTotalsAfterTheEdit{
    "57×40 | 6 | 0,074",   "76×50 | 12 | 0,269", "89×20 | 8 | 0,059",   "108×60 | 100 | 3,800",
    "159×20 | 10 | 0,125", "219×40 | 6 | 0,234", "Итого | 142 | 4,562",
};

// One line per cylinder size and a line of the whole, following every edit.
TEST_F(TotalsTest, CylindersBySizeFollowTheList) {
    const auto shownTotals = [&] {
        QStringList lines;
        const QTableWidget* totals = window->Totals();
        for (int r = 0; r < totals->rowCount(); ++r) {
            lines << totals->item(r, 0)->text() + " | " + totals->item(r, 1)->text() + " | " +
                         totals->item(r, 2)->text();
        }
        return lines;
    };
    EXPECT_EQ(shownTotals(), QStringList{"Итого | 0 | 0,000"});
    OpenSample(7);
    EXPECT_EQ(shownTotals(), SampleTotals);
    EXPECT_EQ(shownTotals().size(), 7);  // six sizes and the whole
    const QString before = shownTotals().last();
    // The status line carries the whole too, in sight when the pane is small;
    // the row that stopped is counted apart: it has nothing in the totals.
    const QString sampleStatus =
        "Строк: 7, без результата: 1   Цилиндров: 45 шт.   Объем изоляции: 0,876 м³";
    EXPECT_EQ(window->Summary()->text(), sampleStatus);
    Edit(0, Column(ColumnKind::Length), "120");
    EXPECT_EQ(shownTotals(), SampleTotalsAfterTheEdit);
    EXPECT_NE(shownTotals().last(), before);
    EXPECT_EQ(window->Summary()->text(),
              "Строк: 7, без результата: 1   Цилиндров: 142 шт.   Объем изоляции: 4,562 м³");
    window->UndoAction->trigger();
    EXPECT_EQ(shownTotals().last(), before);
    EXPECT_EQ(window->Summary()->text(), sampleStatus);
}

// "Файл → Протокол расчета…": every pipe of the list with its steps, in the
// format the name's extension asks for.
TEST_F(PipeListFixture, ProtocolOfTheWholeListGoesIntoTheFileNamed) {
    OpenSample(9);
    dialogs->paths = {dir.filePath("протокол.odt")};
    window->ProtocolAction->trigger();
    EXPECT_EQ(dialogs->titles, QStringList{QStringLiteral("Протокол расчета")});
    EXPECT_EQ(dialogs->suggestions, QStringList{dir.filePath("sample — протокол.pdf")});
    const QString odt = dir.filePath("протокол.odt");
    ASSERT_TRUE(QFile::exists(odt));
    EXPECT_TRUE(Bytes(odt).startsWith("PK"));
    dialogs->paths = {dir.filePath("протокол")};
    window->ProtocolAction->trigger();
    const QString text = JoinedText(ReadPdfWords(dir.filePath("протокол.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Котельная № 2, тепловые сети"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3.9. Трубопровод Т-9"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4. Сводная таблица трубопроводов")));
    // Writing a protocol saves nothing and changes nothing.
    EXPECT_EQ(window->FilePath(), dir.filePath("sample.json"));
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(PipeListFixture, AProtocolThatCannotBeWrittenSaysWhy) {
    OpenSample(2);
    dialogs->paths = {dir.filePath("протокол.txt")};
    window->ProtocolAction->trigger();
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral(
                  "Файл не записан.\nПротокол записывается в файл PDF (*.pdf) или ODT (*.odt)"));
    EXPECT_FALSE(QFile::exists(dir.filePath("протокол.txt")));
}

}  // namespace
}  // namespace rezadiv::testing
