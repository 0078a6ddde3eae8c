#include "web/WebRequest.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/PageRefusal.h"
#include "api/PageRequest.h"
#include "calc/BlankInputs.h"
#include "calc/Calculation.h"
#include "calc/CriterionAir.h"
#include "calc/Governing.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

std::string ErrorJson(const std::string& problem) {
    return JsonText(nlohmann::json{{"error", problem}});
}

// The request as the page runs it. The page keeps one site for every
// calculation; those that take no air from it run without.
std::variant<api::Request, std::string> PageRequest(std::string_view json) {
    auto read = api::ReadPageRequest(json);
    if (auto* request = std::get_if<api::Request>(&read)) {
        if (!TakesSiteAir(request->calculation)) {
            request->inputs.site = nullptr;
        }
    }
    return read;
}

// What all criteria lack, named as the list names it: "не задано: …".
std::string ScreenRefusal(const api::CalcRefused& refused, Calculation calculation) {
    if (refused.why == api::CalcRefused::Why::Lacking) {
        return NotGivenText(refused.lacking);
    }
    return api::PageRefusal(refused, calculation);
}

}  // namespace

std::variant<api::Request, std::string> ScreenRequest(std::string_view json) {
    auto read = PageRequest(json);
    if (auto* request = std::get_if<api::Request>(&read)) {
        request->namesBlanks = true;
    }
    return read;
}

namespace {

// The request read and calculated, or the refusal in the page's words. The
// screen's names a required input left blank as missing and gives a single
// type that could not run on its inputs no result, only the message that
// stopped it.
std::variant<PageCalculation, std::string> Calculate(std::string_view json, bool screen) {
    auto read = screen ? ScreenRequest(json) : PageRequest(json);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return *problem;
    }
    api::Request request = std::move(std::get<api::Request>(read));
    auto answer = api::AnswerCalculation(request);
    if (const auto* refused = std::get_if<api::CalcRefused>(&answer)) {
        return screen ? ScreenRefusal(*refused, request.calculation)
                      : api::PageRefusal(*refused, request.calculation);
    }
    api::CalcAnswer answered = std::move(std::get<api::CalcAnswer>(answer));
    if (screen && answered.run && !answered.run->calculated) {
        return StopMessage(answered.run->outcome);
    }
    return PageCalculation{std::move(request), std::move(answered)};
}

}  // namespace

std::variant<PageCalculation, std::string> CalculateScreen(std::string_view json) {
    return Calculate(json, true);
}

std::string AnswerRequest(std::string_view json, AnswerForm form) {
    auto calculated = Calculate(json, form == AnswerForm::Screen);
    if (const auto* problem = std::get_if<std::string>(&calculated)) {
        return ErrorJson(*problem);
    }
    auto& [request, answered] = std::get<PageCalculation>(calculated);
    switch (form) {
        case AnswerForm::Json:
            return JsonText(answered.json);
        case AnswerForm::Text:
            return answered.text;
        case AnswerForm::Screen:
            break;
    }
    // The line of the site that heads the text of a single type, before its messages.
    const std::string siteLine =
        answered.run ? SiteLineOf(*answered.run, api::TypeInputs(request).options) : std::string();
    return JsonText(nlohmann::ordered_json{
        {"outcome", std::move(answered.json)}, {"text", answered.text}, {"site_line", siteLine}});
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
