/*
 * Turns inputs typed by name into a Request, or into the first refusal in the tool's words, and
 * runs it. Both readers end in ReadRequestInOrder, which reads the values one by one, then checks
 * bounds, then settles the hours. The order of the list it is handed decides which bad input is
 * named.
 */
#include "api/CalcRequest.h"

#include <utility>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/ToolRefusal.h"
#include "calc/CriterionAir.h"

namespace rezadiv::api {

namespace {

// One input given as a text, read for the calculation: the value, or the
// refusal in the tool's words.
std::variant<RequestValue, std::string> ReadSetting(Calculation calculation, std::string_view name,
                                                    std::string_view text) {
    const auto input = RequestInput(calculation, name);
    if (const auto* refused = std::get_if<InputRefused>(&input)) {
        return ToolRefusal(*refused, calculation);
    }
    ReadValue read = ReadTextValue(calculation, *std::get<const InputSpec*>(input), text);
    if (const auto* refused = std::get_if<InputRefused>(&read)) {
        return ToolRefusal(*refused, calculation);
    }
    return std::get<RequestValue>(std::move(read));
}

}  // namespace

std::optional<int> ParseCalcType(std::string_view text) {
    for (const CalcType& t : CalcTypes()) {
        // A single character is compared with the type's digit: for type 3, '0' + 3 is '3', so "3"
        // matches while "03" does not.
        if (text == t.toolName || (text.size() == 1 && text[0] == '0' + t.number)) {
            return t.number;
        }
    }
    return std::nullopt;
}

std::optional<Calculation> ParseCalculation(std::string_view text) {
    if (text == AllCriteriaToolName) {
        return Calculation::AllCriteria;
    }
    const auto type = ParseCalcType(text);
    return type ? CalculationOfType(*type) : std::nullopt;
}

std::variant<Request, std::string> ReadToolRequest(Calculation calculation,
                                                   const GivenInputs& given,
                                                   const ClimateStation* site) {
    // Holds views, not copies: the names belong to the input table and the texts to given, so
    // given must stay unchanged until the request is read.
    InputsInOrder inOrder;
    for (const InputSpec& input : InputTable()) {
        if (const auto it = given.find(input.name); it != given.end()) {
            inOrder.emplace_back(input.name, it->second);
        }
    }
    return ReadRequestInOrder(calculation, inOrder, site);
}

std::variant<Request, std::string> ReadRequestInOrder(Calculation calculation,
                                                      const InputsInOrder& given,
                                                      const ClimateStation* site) {
    Request request{calculation, {}, {}};
    request.inputs.site = site;
    for (const auto& [name, text] : given) {
        auto read = ReadSetting(calculation, name, text);
        if (auto* refused = std::get_if<std::string>(&read)) {
            return std::move(*refused);
        }
        AddValue(request, std::get<RequestValue>(read));
    }
    // Bounds are checked on the whole request, so a value that cannot be read is refused before
    // one that is out of bounds.
    if (const auto refused = RefuseBounds(request)) {
        return ToolRefusal(*refused, calculation);
    }
    // SettleHours words its own refusal, so it is returned as it is, without ToolRefusal.
    if (auto refused = SettleHours(request)) {
        return std::move(*refused);
    }
    return request;
}

std::variant<CalcAnswer, std::string> AnswerCalculation(Calculation calculation,
                                                        const GivenInputs& given,
                                                        const ClimateStation* site) {
    // Tested before the inputs are read, so an unusable site is reported ahead of a bad value.
    if (site != nullptr && !TakesSiteAir(calculation)) {
        return SiteNotRead(calculation);
    }
    auto request = ReadToolRequest(calculation, given, site);
    if (auto* error = std::get_if<std::string>(&request)) {
        return std::move(*error);
    }
    // Picks the overload that takes a Request, the one that runs the calculation; its refusal
    // still has to be put into the tool's words.
    auto answer = AnswerCalculation(std::get<Request>(request));
    if (const auto* refused = std::get_if<CalcRefused>(&answer)) {
        return ToolRefusal(*refused, calculation);
    }
    return std::get<CalcAnswer>(std::move(answer));
}

}  // namespace rezadiv::api
