// The cost of the report against the least a PDF page costs: filling and
// printing the whole report into a PDF file, beside printing an A4 page
// that holds one word in each font of the report form and nothing else.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "OffscreenApplication.h"
#include "calc/CalcRecorder.h"
#include "report/ReportFormLayout.h"
#include "report/ReportPrinting.h"
#include "screen/CalcScreen.h"
#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv {
namespace {

using bench::EnsureApplication;

// The channel report: every row of the page is filled.
CalcState ChannelState() {
    CalcState state;
    state.CurCalcType = 5;
    TextInputBoxes boxes;
    CalcRecorder frontend;
    RunCalculateCommand(state, boxes, frontend);
    return state;
}

void BM_ReportPdf(benchmark::State& bench) {
    EnsureApplication();
    const CalcState state = ChannelState();
    const std::string_view region = RegionItems[0];
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    for (auto _ : bench) {
        benchmark::DoNotOptimize(WriteReportPdf(state, region, path));
    }
}

// Every font of the report form, once.
std::vector<QFont> FormFonts() {
    std::vector<QFont> fonts;
    const ReportPage form = MakeReportPage();
    for (const ReportField& field : form.Fields()) {
        QFont font(field.font.family);
        font.setPointSizeF(field.font.points);
        font.setBold(field.font.bold);
        font.setUnderline(field.font.underline);
        if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
            fonts.push_back(font);
        }
    }
    return fonts;
}

void PrintFontSampler(const QString& path, const std::vector<QFont>& fonts) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(25.0, 10.0, 10.0, 10.0), QPageLayout::Millimeter));
    QPainter painter(&printer);
    int y = 0;
    for (const QFont& font : fonts) {
        painter.setFont(font);
        y += painter.fontMetrics().lineSpacing();
        painter.drawText(0, y, QStringLiteral("Дата:"));
    }
}

void BM_FontSamplerPdf(benchmark::State& bench) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath("sampler.pdf");
    const std::vector<QFont> fonts = FormFonts();
    for (auto _ : bench) {
        PrintFontSampler(path, fonts);
    }
}

BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontSamplerPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
