// What the pipe list costs where it grows: typing into one cell of a list of
// 10,000 pipes until the window has painted the change (only the edited row
// may be computed again), computing such a list whole for comparison, and
// the printed list of 1,000 pipes into a PDF file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

#include "app/PipeListWindow.h"
#include "document/ProjectColumns.h"
#include "document/ProjectJson.h"
#include "platform/Application.h"
#include "report/ProjectListReport.h"
#include "support/SampleProject.h"

namespace {

using rezadiv::ColumnKind;

// Notes the paints of the table's viewport.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void BM_EditOneCellOf10000Rows(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.json");
    rezadiv::SaveProjectFile(rezadiv::testing::SampleProject(10000), path.toStdString());
    rezadiv::PipeListWindow window;
    window.OpenFile(path);
    window.show();
    QCoreApplication::processEvents();
    // A row in the middle, on the screen.
    const QModelIndex cell = window.Model().index(5000, rezadiv::ColumnIndex(ColumnKind::Length));
    window.Table()->scrollTo(cell);
    QCoreApplication::processEvents();
    PaintWatch watch(*window.Table()->viewport());
    const std::size_t computedBefore = window.Model().GetProject().ComputeCount();
    int edits = 0;
    for (auto _ : state) {
        watch.painted = false;
        window.Model().setData(cell, QString::number(10 + edits % 50) + ",5", Qt::EditRole);
        while (!watch.painted) {
            QCoreApplication::processEvents();
        }
        ++edits;
    }
    const double computed =
        static_cast<double>(window.Model().GetProject().ComputeCount() - computedBefore);
    state.counters["rows_computed_per_edit"] = computed / edits;
    window.UndoStack().clear();
}

void BM_Compute10000Rows(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rezadiv::testing::SampleProject(10000));
    }
}

void BM_ProjectListPdf1000Rows(benchmark::State& state) {
    const rezadiv::Project project = rezadiv::testing::SampleProject(1000);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(rezadiv::WriteProjectListPdf(project, path));
    }
}

BENCHMARK(BM_EditOneCellOf10000Rows)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Compute10000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectListPdf1000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    rezadiv::platform::Application application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
