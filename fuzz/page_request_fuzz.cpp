// Requests of the browser page of any content: each is refused with a
// message, or read into inputs the calculation reads, with numbers a
// calculation can take, and then answered or refused with a message.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/PageRefusal.h"
#include "api/PageRequest.h"
#include "calc/InputRules.h"

namespace {

using namespace rezadiv;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "page request: %s\n", what);
    std::abort();
}

void CheckValues(const api::Request& request) {
    for (const auto& [id, number] : request.inputs.values) {
        const InputSpec& input = InputOf(id);
        if (!CalculationReads(request.calculation, input)) {
            Fail("an input the calculation does not read was taken");
        }
        if (!std::isfinite(number) || BrokenRule(input, number)) {
            Fail("a number that breaks its input's rule was taken");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = api::ReadPageRequest(text);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        if (refusal->empty()) {
            Fail("a refusal without a message");
        }
        return 0;
    }
    const api::Request& request = std::get<api::Request>(read);
    CheckValues(request);
    const auto answer = api::AnswerCalculation(request);
    if (const auto* refused = std::get_if<api::CalcRefused>(&answer)) {
        if (api::PageRefusal(*refused, request.calculation).empty()) {
            Fail("a calculation refused without a message");
        }
    }
    return 0;
}
