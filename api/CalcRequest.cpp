#include "api/CalcRequest.h"

#include <utility>
#include <variant>

#include "api/CalcAnswer.h"
#include "engine/TextFormat.h"
#include "workspace/CriterionAir.h"
#include "workspace/Governing.h"
#include "workspace/InputRules.h"
#include "workspace/NumberRules.h"

namespace rezadiv::api {

namespace {

std::string Option(std::string_view name) {
    return "--" + std::string(name);
}

std::string CalculationLabel(int calculation) {
    return calculation == AllCriteria ? std::string(AllCriteriaToolName)
                                      : "type " + std::to_string(calculation);
}

std::optional<std::string> NotRead(const InputSpec& input, int calculation) {
    const std::string readers = input.allCriteriaOnly ? "only " + std::string(AllCriteriaToolName)
                                                      : TypeList(TypesReading(input));
    return Option(input.name) + " is not read by " + CalculationLabel(calculation) + " (" +
           readers + (input.allCriteriaOnly ? " reads it)" : " read it)");
}

// "--coolant, --diameter and --air or --site".
std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    }
    return list;
}

// An input's refusal in the tool's words.
std::string ToolRefusal(const InputRefused& refused, int calculation) {
    const std::string option = Option(refused.name);
    const InputSpec* input = FindInput(refused.name);
    switch (refused.fault) {
        case InputFault::Unknown:
            return "unknown option " + option;
        case InputFault::NotRead:
            return *NotRead(*input, calculation);
        case InputFault::NeedsNumber:
            return option + " needs a number, not '" + refused.given + "'";
        case InputFault::BelowAbsoluteZero:
            return option + " needs a temperature not below " + FormatFixed(AbsoluteZeroC, 0, 2) +
                   " °C, not '" + refused.given + "'";
        case InputFault::BadChoice:
            return option + " takes " + std::string(input->setWord) + " or " +
                   std::string(input->clearWord) + ", not '" + refused.given + "'";
        case InputFault::BadRegion:
            return option + " takes 0 to 5 or the exact name of a region, not '" + refused.given +
                   "'";
        case InputFault::AlwaysIndoors:
            return CalculationLabel(calculation) + " is always calculated indoors";
        case InputFault::GivenTwice:
            break;
    }
    return option + " is given twice";
}

// "all needs --coolant, --diameter and --air or --site".
std::string LackingText(const LackingInputs& lacking) {
    std::vector<std::string> missing;
    for (const InputSpec* input : lacking.values) {
        missing.push_back(Option(input->name));
    }
    if (lacking.air == AirLack::IndoorAir) {
        missing.emplace_back("--air (indoors the room's air; a site gives the outdoor air only)");
    } else if (lacking.air == AirLack::AirOrSite) {
        missing.emplace_back("--air or --site");
    }
    return std::string(AllCriteriaToolName) + " needs " + Listed(missing);
}

// One input given as a text, read for the calculation: the value, or the
// refusal in the tool's words.
std::variant<RequestValue, std::string> ReadSetting(int calculation, std::string_view name,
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

// Reads one setting into `inputs`; the refusal, or nothing.
template <typename Inputs>
std::optional<std::string> ApplyRead(Inputs& inputs, int calculation, std::string_view name,
                                     std::string_view text) {
    auto read = ReadSetting(calculation, name, text);
    if (auto* error = std::get_if<std::string>(&read)) {
        return std::move(*error);
    }
    ApplyValue(inputs, std::get<RequestValue>(read));
    return std::nullopt;
}

// Hands every given input, in the order of the input table, to `apply`; the
// first refusal, or nothing.
template <typename Apply>
std::optional<std::string> ApplyInTableOrder(const GivenInputs& given, Apply apply) {
    for (const auto& input : InputTable()) {
        const auto it = given.find(input.name);
        if (it == given.end()) {
            continue;
        }
        if (auto error = apply(input.name, it->second)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseCalcType(std::string_view text) {
    for (const CalcType& t : CalcTypes()) {
        if (text == t.toolName || (text.size() == 1 && text[0] == '0' + t.number)) {
            return t.number;
        }
    }
    return std::nullopt;
}

std::optional<int> ParseCalculation(std::string_view text) {
    return text == AllCriteriaToolName ? std::optional<int>(AllCriteria) : ParseCalcType(text);
}

std::string TypeNumbers(const std::vector<int>& types) {
    const bool run = types.size() > 2 && types.back() - types.front() + 1 == int(types.size());
    if (run) {
        return std::to_string(types.front()) + "–" + std::to_string(types.back());
    }
    std::string list;
    for (std::size_t i = 0; i < types.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == types.size() ? " and " : ", ") + std::to_string(types[i]);
    }
    return list;
}

std::string TypeList(const std::vector<int>& types) {
    return (types.size() == 1 ? "type " : "types ") + TypeNumbers(types);
}

std::string SiteNotRead(int calculation) {
    std::vector<std::string> readers;
    for (const CalcType& type : CalcTypes()) {
        if (TakesSiteAir(type.number)) {
            readers.push_back(std::to_string(type.number));
        }
    }
    readers.emplace_back(AllCriteriaToolName);
    return "--site is not read by " + CalculationLabel(calculation) + " (types " + Listed(readers) +
           " read it)";
}

std::optional<std::string> MissingAllInputs(const PipeInputs& inputs, bool site) {
    const LackingInputs lacking = LackOf(inputs, site);
    if (!lacking.Any()) {
        return std::nullopt;
    }
    return LackingText(lacking);
}

std::optional<std::string> ApplySetting(CalcInputs& inputs, std::string_view name,
                                        std::string_view value) {
    return ApplyRead(inputs, inputs.type, name, value);
}

std::optional<std::string> ApplyAllSetting(PipeInputs& inputs, std::string_view name,
                                           std::string_view value) {
    return ApplyRead(inputs, AllCriteria, name, value);
}

std::variant<Request, std::string> ReadToolRequest(int calculation, const GivenInputs& given,
                                                   const ClimateStation* site) {
    Request request{calculation, {}, site};
    auto error = ApplyInTableOrder(given, [&](std::string_view name, const std::string& text) {
        auto read = ReadSetting(calculation, name, text);
        if (auto* refused = std::get_if<std::string>(&read)) {
            return std::optional<std::string>(std::move(*refused));
        }
        request.values.push_back(std::get<RequestValue>(std::move(read)));
        return std::optional<std::string>();
    });
    if (error) {
        return *error;
    }
    return request;
}

std::variant<CalcAnswer, std::string> AnswerCalculation(int calculation, const GivenInputs& given,
                                                        const ClimateStation* site) {
    if (site != nullptr && !TakesSiteAir(calculation)) {
        return SiteNotRead(calculation);
    }
    auto request = ReadToolRequest(calculation, given, site);
    if (auto* error = std::get_if<std::string>(&request)) {
        return std::move(*error);
    }
    auto answer = AnswerCalculation(std::get<Request>(request));
    if (const auto* refused = std::get_if<CalcRefused>(&answer)) {
        return refused->why == CalcRefused::Why::SiteNotRead ? SiteNotRead(calculation)
                                                             : LackingText(refused->lacking);
    }
    return std::get<CalcAnswer>(std::move(answer));
}

std::optional<std::string> ApplyGivenInputs(CalcInputs& inputs, const GivenInputs& given) {
    return ApplyInTableOrder(given, [&](std::string_view name, const std::string& value) {
        return ApplySetting(inputs, name, value);
    });
}

std::optional<std::string> ApplyGivenInputs(PipeInputs& inputs, const GivenInputs& given) {
    return ApplyInTableOrder(given, [&](std::string_view name, const std::string& value) {
        return ApplyAllSetting(inputs, name, value);
    });
}

}  // namespace rezadiv::api
