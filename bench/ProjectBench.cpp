// The pipe list at the sizes an object reaches: opening a file of 1,000 pipes
// (read, check, compute every row), its Excel workbook, and one edited cell
// in a list of 10,000 pipes.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "document/CellEdit.h"
#include "document/ObjectTotals.h"
#include "document/ProjectColumns.h"
#include "document/ProjectJson.h"
#include "document/ProjectXlsx.h"

namespace rezadiv {
namespace {

// Rows of every calculation, most of them by all criteria, as a list has them.
std::vector<PipeRow> MixedRows(int count) {
    // Six diameters against eight kinds of row: the pairing of the two repeats every 24 rows.
    constexpr double Diameters[] = {57, 89, 108, 159, 219, 325};
    std::vector<PipeRow> rows;
    for (int i = 0; i < count; ++i) {
        PipeRow row;
        row.mark = "Т" + std::to_string(i + 1);
        // Lengths run from 1.5 to 40.5 m and start again after 40 rows.
        row.lengthM = 1.5 + i % 40;
        const double d = Diameters[i % 6];
        switch (i % 8) {
            case 0:
                row.calculation = Calculation::NormFlux;
                row.inputs.values = {{InputId::Diameter, d}, {InputId::Coolant, 100.0 + i % 200}};
                // Only multiples of 8 get here, so the region takes just 0, 2 and 4.
                row.inputs.region = i % 6;
                break;
            case 1:
                row.calculation = Calculation::Channel;
                row.inputs.values = {
                    {InputId::Diameter, d}, {InputId::Width, 1.2}, {InputId::Height, 0.8}};
                break;
            // From here on the calculation is left as PipeRow sets it; the inputs alone tell these
            // rows apart.
            case 2:
                row.inputs.values = {{InputId::Air, -20},
                                     {InputId::Diameter, d},
                                     {InputId::Coolant, 5},
                                     {InputId::NoFlowHours, 10}};
                break;
            // A pipe colder than its air, 8 against 25, with the humidity given.
            case 3:
                row.inputs.values = {{InputId::Air, 25},
                                     {InputId::Diameter, d},
                                     {InputId::Coolant, 8},
                                     {InputId::Humidity, 70}};
                row.inputs.indoors = true;
                break;
            // Remainders 4 to 7, half of the list: coolant from 70 up and air below 30, so the
            // pipe is hotter than its air in each of them.
            default:
                row.inputs.values = {{InputId::Air, i % 30},
                                     {InputId::Diameter, d},
                                     {InputId::Coolant, 70.0 + i % 80}};
                row.inputs.indoors = i % 2 == 0;
                break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_OpenProject1000(benchmark::State& state) {
    // Made before the loop, so that writing the text is not timed.
    const std::string text = ProjectJsonText({"Объект", "", ""}, MixedRows(1000));
    for (auto _ : state) {
        ProjectFileRead read = ParseProjectJson(text);
        // Header and rows are moved out, which is why every pass parses the text anew.
        Project project(std::move(read.file->header), std::move(read.file->rows));
        benchmark::DoNotOptimize(TotalsOf(project));
    }
}
BENCHMARK(BM_OpenProject1000)->Unit(benchmark::kMillisecond);

void BM_ProjectXlsx1000(benchmark::State& state) {
    const Project project({"Объект", "", ""}, MixedRows(1000));
    // The process number keeps two runs at the same time from writing one file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("rezadiv-bench-" + std::to_string(::getpid()) + ".xlsx"))
                                 .string();
    for (auto _ : state) {
        // A result that tests true means the save failed.
        if (SaveProjectXlsx(project, path)) {
            state.SkipWithError("the workbook was not written");
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ProjectXlsx1000)->Unit(benchmark::kMillisecond);

// One edit as the list makes it: the typed text into a copy of the row, the
// row replaced, then what the list shows again of that row.
void BM_EditOneCellOf10000(benchmark::State& state) {
    Project project({"Объект", "", ""}, MixedRows(10000));
    const auto columns = ProjectColumns();
    const ProjectColumn& coolant = *std::find_if(
        columns.begin(), columns.end(),
        [](const ProjectColumn& c) { return c.input == ColumnInput(InputId::Coolant); });
    // Read once the project is built, so that computing the list at the start is not counted as
    // edits.
    const std::size_t before = project.ComputeCount();
    std::size_t edits = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 10,000, so the edits jump about (rows 0, 7919, 5838) and
        // reach every row once before any repeats.
        const std::size_t row = (edits * 7919) % project.RowCount();
        // Typed values go from 60 to 149. Row 0 gets 60 at first and 70 at edit 10,000, so a
        // second visit still changes the cell.
        const CellEdit edit =
            EditCell(coolant, project.Row(row), std::to_string(60 + static_cast<int>(edits % 90)));
        project.Replace(row, *edit.row);
        // Row and result are fetched again after Replace, as the edit has changed them.
        benchmark::DoNotOptimize(CellText(coolant, {row, project.Row(row), project.Result(row)}));
        ++edits;
    }
    // An average over the edits made; 1 means that an edit computes a single row.
    state.counters["rows_computed_per_edit"] =
        static_cast<double>(project.ComputeCount() - before) / static_cast<double>(edits);
}
BENCHMARK(BM_EditOneCellOf10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
