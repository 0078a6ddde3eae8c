// Whole calculations driven by fuzzed box texts and options: no crash, no
// sanitizer finding, and never a thickness that is not a finite number.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "screen/CalculateCommand.h"
#include "screen/TextInputBoxes.h"

namespace {

using namespace rezadiv;

class CheckingFrontend : public CalcFrontend {
public:
    void InfoBox(std::string_view text, MessageSeverity) override {
        if (text.empty()) {
            Fail("an empty message");
        }
    }
    void ShowResult(double thickness) override {
        if (!std::isfinite(thickness)) {
            Fail("a non-finite thickness on the result line");
        }
        const std::string line = ResultLineText(thickness);
        if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos) {
            Fail("the result line holds no number");
        }
    }
    void ShowNoResult() override {}
    static void Fail(const char* what) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
};

}  // namespace

// Layout of an input: a byte for the type, a byte of option bits and region,
// then the texts of the type's boxes in field order, separated by '\n'.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    CalcState state;
    state.CurCalcType = 1 + data[0] % 5;
    const int t = state.CurCalcType;
    state.StatFlag[t] = t == 2 ? 1 : data[1] & 1;
    state.TypeFlag[t] = (data[1] >> 1) & 1;
    state.TimeFlag[t] = (data[1] >> 2) & 1;
    state.Region = (data[1] >> 3) % 6;
    CheckingFrontend frontend;

    TextInputBoxes boxes;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    for (int k = 1; k < LayoutFieldCount && !rest.empty(); ++k) {
        if (!IsFieldShown(t, k)) {
            continue;
        }
        const auto end = rest.find('\n');
        boxes.SetText(k, std::string(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    RunCalculateCommand(state, boxes, frontend);
    for (int k : {Thickness, SupplyLoss, ReturnLoss, PairThickness, HeatLossNorm}) {
        if (!std::isfinite(state.CurrentRecord()[k])) {
            CheckingFrontend::Fail("a non-finite value in the record");
        }
    }
    return 0;
}
