// One calculation of each method per iteration, through the same entry point
// as the window: the record is read from the boxes, the method runs, the
// result line text is built, and the standard cylinder is chosen and checked.
// Then one pipe by all criteria at a building site.
#include <benchmark/benchmark.h>

#include "calc/Governing.h"
#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv {
namespace {

class ResultLineFrontend : public CalcFrontend {
public:
    void InfoBox(std::string_view text, MessageSeverity) override {
        benchmark::DoNotOptimize(text.data());
    }
    void ShowResult(double thickness) override { line = ResultLineText(thickness); }
    void ShowNoResult() override { line = NoResultLine; }
    std::string line;
};

// Inputs for which every method computes a thickness rather than refusing.
void PrepareComputingInputs(TextInputBoxes& boxes, int type) {
    switch (type) {
        case 1:
            boxes.SetText(AirTemp, "5");
            boxes.SetText(CoolantTemp, "150");
            break;
        case 2:
            boxes.SetText(AirTemp, "20");
            boxes.SetText(CoolantTemp, "5");
            boxes.SetText(Humidity, "60");
            break;
        case 3:
            boxes.SetText(CoolantTemp, "150");
            boxes.SetText(GivenSurfaceTemp, "45");
            break;
        case 4:
            boxes.SetText(AirTemp, "-20");
            break;
        default:  // the channel example of the start screen
            break;
    }
}

void BM_Calculate(benchmark::State& bench) {
    const int type = static_cast<int>(bench.range(0));
    CalcState state;
    state.CurCalcType = type;
    TextInputBoxes boxes;
    PrepareComputingInputs(boxes, type);
    ResultLineFrontend frontend;
    bool holds = false;
    for (auto _ : bench) {
        const CalcOutcome outcome = RunCalculateCommand(state, boxes, frontend);
        holds = outcome.proposal.check && Holds(*outcome.proposal.check);
        benchmark::DoNotOptimize(holds);
    }
    bench.SetLabel(frontend.line + (holds ? ", cylinder holds" : ", no cylinder"));
}

BENCHMARK(BM_Calculate)->DenseRange(1, 5)->ArgName("type");

// A heating main outdoors by all criteria at a building site: the norms, the
// surface temperature and freezing each at the site's figure, the governing
// one with its cylinder.
void BM_AllCriteriaAtASite(benchmark::State& bench) {
    PipeInputs pipe;
    pipe.values = {{InputId::Coolant, 95}, {InputId::Diameter, 219}, {InputId::NoFlowHours, 8}};
    pipe.site = FindStation(282);
    double thickness = 0.0;
    for (auto _ : bench) {
        const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, pipe);
        // Kept through the run itself: the read-write form miscompiles a local double here.
        benchmark::DoNotOptimize(run);
        thickness = run.thickness;
    }
    bench.SetLabel(ResultLineText(thickness));
}

BENCHMARK(BM_AllCriteriaAtASite);

}  // namespace
}  // namespace rezadiv

BENCHMARK_MAIN();
