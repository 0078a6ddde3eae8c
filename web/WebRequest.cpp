#include "web/WebRequest.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/PageRefusal.h"
#include "api/PageRequest.h"
#include "calc/Calculation.h"
#include "calc/CriterionAir.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

std::string ErrorJson(const std::string& problem) {
    return JsonText(nlohmann::json{{"error", problem}});
}

}  // namespace

std::variant<api::Request, std::string> PageRequest(std::string_view json) {
    auto read = api::ReadPageRequest(json);
    if (auto* request = std::get_if<api::Request>(&read)) {
        if (!TakesSiteAir(request->calculation)) {
            request->inputs.site = nullptr;
        }
    }
    return read;
}

std::string AnswerRequest(std::string_view json, AnswerForm form) {
    const auto read = PageRequest(json);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return ErrorJson(*problem);
    }
    const api::Request& request = std::get<api::Request>(read);
    auto answer = api::AnswerCalculation(request);
    if (const auto* refused = std::get_if<api::CalcRefused>(&answer)) {
        return ErrorJson(api::PageRefusal(*refused, request.calculation));
    }
    api::CalcAnswer& answered = std::get<api::CalcAnswer>(answer);
    switch (form) {
        case AnswerForm::Json:
            return JsonText(answered.json);
        case AnswerForm::Text:
            return answered.text;
        case AnswerForm::Screen:
            break;
    }
    return JsonText(
        nlohmann::ordered_json{{"outcome", std::move(answered.json)}, {"text", answered.text}});
}

void RepeatRequest(std::string_view json, int times) {
    const auto read = PageRequest(json);
    const auto* request = std::get_if<api::Request>(&read);
    if (request == nullptr || request->calculation == Calculation::AllCriteria) {
        return;
    }
    const CalcInputs inputs = api::TypeInputs(*request);
    for (int i = 0; i < times; ++i) {
        const CalcRun run = RunCalculation(inputs);
        // Keeps the optimizer from dropping the run.
        volatile double thickness = run.outcome.thickness;
        (void)thickness;
    }
}

}  // namespace rezadiv::web
