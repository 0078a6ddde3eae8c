#include "web/WebRequest.h"

#include <nlohmann/json.hpp>

#include "cli/CalcAnswer.h"
#include "engine/ClimateStations.h"
#include "text/TextFormat.h"
#include "web/JsonText.h"
#include "web/ScreenRow.h"
#include "workspace/Calculation.h"
#include "workspace/CriterionAir.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::json;

// Keys of a request, named once.
namespace key {
constexpr const char* Type = "type";
constexpr const char* Values = "values";
constexpr const char* Options = "options";
constexpr const char* Site = "site";
}  // namespace key

// A value or an option as the tool's argument would spell it; nothing for
// a JSON value that is neither a number nor a text.
std::optional<std::string> ArgumentText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (value.is_number()) {
        // The shortest text that the tool reads back as the same double.
        return FormatShortest(value.get<double>());
    }
    return std::nullopt;
}

std::optional<std::string> ReadGroup(const Json& request, const char* group, WebRequest& out) {
    const auto it = request.find(group);
    if (it == request.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_object()) {
        return "\"" + std::string(group) + "\" must be an object of inputs by name";
    }
    for (const auto& [name, value] : it->items()) {
        const auto text = ArgumentText(value);
        if (!text) {
            return "--" + name + " needs a number or a text";
        }
        if (!out.given.emplace(name, *text).second) {
            return "--" + name + " is given twice";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadType(const Json& request, WebRequest& out) {
    const auto it = request.find(key::Type);
    if (it == request.end()) {
        return std::string("the request has no \"type\"");
    }
    const auto text = ArgumentText(*it);
    const auto calculation = text ? cli::ParseCalculation(*text) : std::nullopt;
    if (!calculation) {
        return "unknown TYPE " + JsonText(*it);
    }
    out.calculation = *calculation;
    return std::nullopt;
}

std::optional<std::string> ReadSite(const Json& request, WebRequest& out) {
    const auto it = request.find(key::Site);
    if (it == request.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_number_integer() || FindStation(it->get<long long>()) == nullptr) {
        return "\"site\" is the number of a climate station or null, not " + JsonText(*it);
    }
    out.site = it->get<long long>();
    return std::nullopt;
}

std::string ErrorJson(const std::string& problem) {
    return JsonText(Json{{"error", problem}});
}

// The tool's answer to a request, at the site it names. The page keeps one
// site for every calculation; those that take no air from it run without.
std::variant<cli::CalcAnswer, std::string> Answer(const WebRequest& request) {
    const bool read = request.site && TakesSiteAir(request.calculation);
    const ClimateStation* site = read ? FindStation(*request.site) : nullptr;
    return cli::AnswerCalculation(request.calculation, request.given, site);
}

}  // namespace

std::variant<WebRequest, std::string> ParseWebRequest(std::string_view json) {
    const Json request = Json::parse(json.begin(), json.end(), nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        return std::string("the request is not a JSON object");
    }
    for (const auto& [name, value] : request.items()) {
        if (name != key::Type && name != key::Values && name != key::Options && name != key::Site) {
            return "unknown key \"" + name + "\" in the request";
        }
    }
    WebRequest out;
    for (auto problem : {ReadType(request, out), ReadGroup(request, key::Values, out),
                         ReadGroup(request, key::Options, out), ReadSite(request, out)}) {
        if (problem) {
            return *problem;
        }
    }
    return out;
}

std::string AnswerRequest(std::string_view json, AnswerForm form) {
    if (form == AnswerForm::Screen) {
        const CellEdit row = ScreenRow(json);
        if (!row.row) {
            return ErrorJson(row.error);
        }
    }
    auto parsed = ParseWebRequest(json);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return ErrorJson(*problem);
    }
    auto answer = Answer(std::get<WebRequest>(parsed));
    if (auto* problem = std::get_if<std::string>(&answer)) {
        return ErrorJson(*problem);
    }
    cli::CalcAnswer& answered = std::get<cli::CalcAnswer>(answer);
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
    auto parsed = ParseWebRequest(json);
    auto* request = std::get_if<WebRequest>(&parsed);
    if (request == nullptr || request->calculation == AllCriteria) {
        return;
    }
    CalcInputs inputs;
    inputs.type = request->calculation;
    if (cli::ApplyGivenInputs(inputs, request->given)) {
        return;
    }
    for (int i = 0; i < times; ++i) {
        const CalcRun run = RunCalculation(inputs);
        // Keeps the optimizer from dropping the run.
        volatile double thickness = run.outcome.thickness;
        (void)thickness;
    }
}

}  // namespace rezadiv::web
