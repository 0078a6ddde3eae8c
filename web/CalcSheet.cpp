/*
 * Answers two questions of the calculation screen as JSON text: what the site puts in the air box,
 * and what the printed report holds. Both begin with ScreenRequest, which yields either a problem
 * text or a request, and a problem becomes the answer at once. SiteAirJson then parts the
 * all-criteria case from a single type, while ReportJson lets ReportOf run the calculation and
 * dates only what was not refused.
 */
#include "web/CalcSheet.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/PageRefusal.h"
#include "calc/Governing.h"
#include "calc/SiteAir.h"
#include "document/ProtocolPipes.h"
#include "screen/ReportSheet.h"
#include "screen/SiteAirBoxes.h"
#include "web/JsonText.h"
#include "web/WebRequest.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::ordered_json;

Json FormJson() {
    Json form = Json::object();
    for (const ReportFormText& text : ReportFormTexts) {
        form[std::string(text.name)] = text.text;
    }
    return form;
}

Json FieldsJson(const ReportCalculation& calculation) {
    Json fields = Json::object();
    for (const ReportFieldText& field : ReportFieldTexts(calculation)) {
        fields[std::string(field.name)] = field.text;
    }
    return fields;
}

Json RefusalJson(const std::string& refusal) {
    return {{"refusal", refusal}};
}

// Tells the outcomes apart in order: a refused request, an answer without a run, a run that
// stopped before a result, and a calculated run. The run is tested for presence first, because the
// later steps read through it.
Json ReportOf(const api::Request& request) {
    auto answer = api::AnswerCalculation(request);
    if (const auto* refused = std::get_if<api::CalcRefused>(&answer)) {
        return RefusalJson(refused->why == api::CalcRefused::Why::Lacking
                               ? NotGivenText(refused->lacking)
                               : api::PageRefusal(*refused, request.calculation));
    }
    const api::CalcAnswer& answered = std::get<api::CalcAnswer>(answer);
    if (!answered.run) {
        return {{"fields", {{"QRProgram", ProgramLineText()}}}};
    }
    if (!answered.run->calculated) {
        return RefusalJson(StopMessage(answered.run->outcome));
    }
    return {{"fields", FieldsJson(ReportCalculationOf(*answered.run))}};
}

// By all criteria the air box over a site stays blank, each criterion
// taking its own figure, which its hint names; any air typed is another.
Json AllCriteriaAirJson(const PipeInputs& inputs, bool typedOver,
                        std::optional<std::string_view> boxText) {
    const std::string hint = AllCriteriaSiteAirHint(inputs);
    if (hint.empty()) {
        return Json::object();
    }
    Json answer{{"text", ""}, {"hint", typedOver ? std::string() : hint}};
    // Spaces and tabs alone still count as a blank box: "  " gives false, "-23" gives true.
    // Without boxText the key is left out.
    if (boxText) {
        answer["typed_over"] = boxText->find_first_not_of(" \t") != std::string_view::npos;
    }
    return answer;
}

}  // namespace

std::string SiteAirJson(std::string_view requestJson, bool typedOver,
                        std::optional<std::string_view> boxText) {
    const auto read = ScreenRequest(requestJson);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return JsonText(Json{{"error", *problem}});
    }
    const api::Request& request = std::get<api::Request>(read);
    if (request.calculation == Calculation::AllCriteria) {
        return JsonText(AllCriteriaAirJson(request.inputs, typedOver, boxText));
    }
    const CalcInputs inputs = api::TypeInputs(request);
    const OptionChoices options = OptionsAsRead(inputs.type, inputs.options);
    const auto figure = SiteAirOfType(inputs.site, inputs.type, options);
    if (!figure) {
        return "{}";
    }
    SiteAirBoxes boxes;
    boxes.site = inputs.site;
    const auto t = static_cast<std::size_t>(inputs.type);
    // The box's state is rebuilt on each call from typedOver, since nothing is remembered between
    // calls.
    boxes.filled[t] = !typedOver;
    if (boxText) {
        // This comes before the hint and typed_over are made, because both are taken from boxes as
        // the typed text leaves it.
        NoteAirTyped(boxes, inputs.type, options, *boxText);
    }
    Json answer{{"text", SiteAirBoxText(*figure)},
                {"hint", AirBoxHint(boxes, inputs.type, options)}};
    if (boxText) {
        answer["typed_over"] = !boxes.filled[t];
    }
    return JsonText(answer);
}

std::string ReportJson(std::string_view requestJson, int year, int month, int day) {
    const auto read = ScreenRequest(requestJson);
    Json report = std::holds_alternative<std::string>(read)
                      ? RefusalJson(std::get<std::string>(read))
                      : ReportOf(std::get<api::Request>(read));
    // The "refusal" key is the only sign of failure here, so it must stay the name that
    // RefusalJson writes.
    if (!report.contains("refusal")) {
        report["date"] = ProtocolDateText(year, month, day);
        report["form"] = FormJson();
    }
    return JsonText(report);
}

}  // namespace rezadiv::web
