// The cost of the calculation protocol of an object of 100 pipes: each pipe
// a subheading, 25 lines of its calculation and a small table of its
// criteria, then the summary table of all pipes; laid out and written into
// a PDF file and into an ODT file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "OffscreenApplication.h"
#include "report/ProtocolDocument.h"

namespace rezadiv {
namespace {

using bench::EnsureApplication;

constexpr int Pipes = 100;
constexpr int FormulaLines = 25;

ProtocolBlock Text(ProtocolBlockKind kind, std::string text) {
    return {kind, std::move(text), {}};
}

// The criteria of one pipe: four rows under a header.
ProtocolTable CriteriaTable(int pipe) {
    ProtocolTable table{{"Критерий", "t_н, °C", "δ, мм", "Принято"},
                        {},
                        {40, 20, 20, 20},
                        {false, true, true, false}};
    for (const char* criterion : {"Нормированная плотность потока", "Конденсация",
                                  "Температура поверхности", "Замерзание"}) {
        table.rows.push_back({criterion, std::to_string(-26 - pipe % 7),
                              std::to_string(30 + pipe % 50), pipe % 4 == 0 ? "да" : ""});
    }
    return table;
}

ProtocolContent HundredPipes() {
    using enum ProtocolBlockKind;
    ProtocolContent content{"Жилой комплекс «Северный», котельная", "19.12.2026", {}};
    content.blocks.push_back(Text(Title, "Протокол расчёта толщины тепловой изоляции"));
    content.blocks.push_back(Text(Heading, "1. Расчёт по трубопроводам"));
    ProtocolTable summary{{"№", "Трубопровод", "d_н, мм", "δ, мм", "Критерий"},
                          {},
                          {8, 32, 15, 15, 30},
                          {true, false, true, true, false}};
    for (int pipe = 1; pipe <= Pipes; ++pipe) {
        const std::string name = "Трубопровод Т1-" + std::to_string(pipe);
        content.blocks.push_back(Text(Subheading, name + ", Ø" + std::to_string(57 + pipe)));
        for (int line = 0; line < FormulaLines; ++line) {
            content.blocks.push_back(
                Text(Formula, "λ_из = 0,033 + 0,00018 · t_m = 0,033 + 0,00018 · " +
                                  std::to_string(90 + line) + " = 0,05 Вт/(м·°C)"));
        }
        content.blocks.push_back({Table, {}, CriteriaTable(pipe)});
        summary.rows.push_back({std::to_string(pipe), name, std::to_string(57 + pipe),
                                std::to_string(30 + pipe % 50), "Конденсация"});
    }
    content.blocks.push_back(Text(Heading, "2. Сводная таблица"));
    content.blocks.push_back({Table, {}, summary});
    content.blocks.push_back(
        {Signatures,
         {},
         {{}, {{"Выполнил", "Иванов И. И."}, {"Проверил", "Петров П. П."}}, {}, {}}});
    return content;
}

void WriteProtocol(benchmark::State& bench, const char* name) {
    EnsureApplication();
    const ProtocolContent content = HundredPipes();
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath(name).toStdString();
    for (auto _ : bench) {
        if (WriteProtocolFile(content, path)) {
            bench.SkipWithError("the protocol was not written");
            break;
        }
    }
}

void BM_ProtocolPdf100Pipes(benchmark::State& bench) {
    WriteProtocol(bench, "protocol.pdf");
    bench.counters["sheets"] = ProtocolDocument(HundredPipes()).PageCount();
}

void BM_ProtocolOdt100Pipes(benchmark::State& bench) {
    WriteProtocol(bench, "protocol.odt");
}

BENCHMARK(BM_ProtocolPdf100Pipes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtocolOdt100Pipes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
