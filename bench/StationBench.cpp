// The climate stations as the site is picked: a search as the designer types
// a name (over all 551 stations, at most a short list's worth of them), and
// the station nearest to a place.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/ClimateStations.h"

namespace rezadiv {
namespace {

// At most as many stations as a list beside the box shows.
constexpr std::size_t Shown = 12;

void BM_SearchStations(benchmark::State& bench, std::string_view query) {
    std::size_t found = 0;
    for (auto _ : bench) {
        found = SearchStations(query, Shown).size();
        benchmark::DoNotOptimize(found);
    }
    bench.SetLabel(std::string(query) + ": " + std::to_string(found));
}

void BM_NearestStation(benchmark::State& bench) {
    for (auto _ : bench) {
        benchmark::DoNotOptimize(NearestStation(55.7539, 37.6208));
    }
}

// What a designer has typed so far: one letter that many names hold, the
// start of a name, a name in full, and a name there is none of.
BENCHMARK_CAPTURE(BM_SearchStations, one_letter, "м");
BENCHMARK_CAPTURE(BM_SearchStations, name_start, "моск");
BENCHMARK_CAPTURE(BM_SearchStations, full_name, "Октябрьское");
BENCHMARK_CAPTURE(BM_SearchStations, no_station, "Атлантида");
BENCHMARK(BM_NearestStation);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
