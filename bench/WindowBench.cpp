// What the main window costs beside the least a window of its design can
// cost, on the offscreen platform: creating and showing one until it has been
// painted for the first time. The floor is a window of the same size that
// draws the same background picture and one caption in the window's font;
// an empty window of that size is timed too, for reference.
//
//   window_bench                 the timings side by side, and the ratios
//   window_bench --rss=form1|floor|empty
//                                resident memory with that window at rest
//   window_bench --first-paint=form1|floor|empty
//                                shows one window and ends the process at its
//                                first paint, for timing a whole start-up
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Fonts.h"

// The pictures of the window are resources of its library.
static void LoadPictures() {
    Q_INIT_RESOURCE(rezadiv);
}

namespace {

// Notes the first paint of a window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) { window.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Shows a window and returns once it is painted; the painting of its
// children happens in the same pass as its own.
void ShowUntilPainted(QWidget& window) {
    PaintWatch watch(window);
    window.show();
    while (!watch.painted) {
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<QWidget> EmptyWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(TForm1::ClientWidth, TForm1::ClientHeight);
    return window;
}

// The background picture and one caption in the main window's face, on a
// window of its size and colour: what any window of this design must pay.
class FloorWindow : public QWidget {
public:
    FloorWindow() {
        setFixedSize(TForm1::ClientWidth, TForm1::ClientHeight);
        QPalette face = palette();
        face.setColor(QPalette::Window, rezadiv::platform::colors::ButtonFace);
        setPalette(face);
        setFont(rezadiv::platform::PixelFont("Arial", 12, true));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Decoded once per run, as the main window does.
        static const QImage picture(QStringLiteral(":/rezadiv/background.jpg"));
        QPainter painter(this);
        painter.drawImage(3, 0, picture);
        painter.drawText(QRect(400, 8, 369, 52), Qt::AlignHCenter,
                         QStringLiteral("Программа тепловых расчетов"));
    }
};

std::unique_ptr<QWidget> MakeWindow(const std::string& which) {
    if (which == "form1") {
        return std::make_unique<TForm1>();
    }
    if (which == "floor") {
        return std::make_unique<FloorWindow>();
    }
    return EmptyWindow();
}

template <typename Make>
void ShowFirstPaint(benchmark::State& state, Make make) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto window = make();
        ShowUntilPainted(*window);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        window.reset();
        QCoreApplication::processEvents();
    }
}

void BM_ShowEmptyWindow(benchmark::State& state) {
    ShowFirstPaint(state, EmptyWindow);
}
void BM_ShowFloorWindow(benchmark::State& state) {
    ShowFirstPaint(state, [] { return std::make_unique<FloorWindow>(); });
}
void BM_ShowForm1(benchmark::State& state) {
    ShowFirstPaint(state, [] { return std::make_unique<TForm1>(); });
}

BENCHMARK(BM_ShowEmptyWindow)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ShowFloorWindow)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_ShowForm1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Prints the console table, then how many times the floor and the empty
// window the main window costs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double empty = times_["BM_ShowEmptyWindow/min_time:2.000/manual_time"];
        const double floor = times_["BM_ShowFloorWindow/min_time:2.000/manual_time"];
        const double form = times_["BM_ShowForm1/min_time:2.000/manual_time"];
        if (floor > 0 && form > 0) {
            std::printf("Form1 / floor window: %.2fx\n", form / floor);
        }
        if (empty > 0 && form > 0) {
            std::printf("Form1 / empty window: %.2fx\n", form / empty);
        }
    }

private:
    std::map<std::string, double> times_;
};

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The window shown and left at rest for a moment, as a user sees it.
int ReportResidentMemory(const std::string& which) {
    std::unique_ptr<QWidget> window = MakeWindow(which);
    ShowUntilPainted(*window);
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("%s: VmRSS %ld kB\n", which.c_str(), ResidentKilobytes());
    return 0;
}

// Ends the process as soon as the window is painted, so that a script can time
// the whole start: loading the libraries, the application, the window.
[[noreturn]] void ExitAtFirstPaint(const std::string& which) {
    std::unique_ptr<QWidget> window = MakeWindow(which);
    ShowUntilPainted(*window);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    rezadiv::platform::Application application(argc, argv);
    application.Initialize();
    LoadPictures();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rss=", 6) == 0) {
            return ReportResidentMemory(argv[i] + 6);
        }
        if (std::strncmp(argv[i], "--first-paint=", 14) == 0) {
            ExitAtFirstPaint(argv[i] + 14);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
