// The cost of the calculation protocol of an object of 100 pipes, as the
// list window and the tool write it: every row computed again with its steps
// kept, the content built, laid out and written into a PDF file and into an
// ODT file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "OffscreenApplication.h"
#include "document/ProtocolBuilder.h"
#include "report/ProtocolDocument.h"
#include "support/SampleProject.h"

namespace rezadiv {
namespace {

using bench::EnsureApplication;

constexpr std::size_t Pipes = 100;

void WriteProtocol(benchmark::State& bench, const char* name) {
    EnsureApplication();
    const Project project = testing::SampleProject(Pipes);
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(name).toStdString();
    for (auto _ : bench) {
        if (WriteProtocolFile(ProjectProtocol(project, "19.12.2026"), path)) {
            bench.SkipWithError("the protocol was not written");
            break;
        }
    }
}

void BM_ProtocolPdf100Pipes(benchmark::State& bench) {
    WriteProtocol(bench, "protocol.pdf");
    bench.counters["sheets"] =
        ProtocolDocument(ProjectProtocol(testing::SampleProject(Pipes), "19.12.2026")).PageCount();
}

void BM_ProtocolOdt100Pipes(benchmark::State& bench) {
    WriteProtocol(bench, "protocol.odt");
}

BENCHMARK(BM_ProtocolPdf100Pipes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtocolOdt100Pipes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
