/*
 * Turns named texts into the inputs of a calculation, or into a usage message. ApplySetting and
 * ApplyAllSetting both send the name and the text through CheckSetting and differ in where they
 * store the checked value. ApplyGivenInputs does this for a whole set of inputs and stops at the
 * first refusal; what was stored before it stays. The other functions read the name of a
 * calculation and word the refusals.
 */
#include "cli/CalcRequest.h"

#include <variant>

#include "text/TextFormat.h"
#include "workspace/CriterionAir.h"
#include "workspace/Governing.h"
#include "workspace/InputRules.h"
#include "workspace/NumberRules.h"

namespace rezadiv::cli {

namespace {

std::string Option(std::string_view name) {
    return "--" + std::string(name);
}

std::string CalculationLabel(int calculation) {
    return calculation == AllCriteria ? std::string(AllCriteriaToolName)
                                      : "type " + std::to_string(calculation);
}

// Names the calculations that do read the input. For one read by types 1 and 3, asked of type 2,
// the text ends in "is not read by type 2 (types 1 and 3 read it)".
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
        // The last item takes " and ", the ones between take a comma: three items give "a, b and
        // c", two give "a and b", one stands alone.
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    }
    return list;
}

std::string BadChoice(const InputSpec& input, std::string_view value) {
    return Option(input.name) + " takes " + std::string(input.setWord) + " or " +
           std::string(input.clearWord) + ", not '" + std::string(value) + "'";
}

// A setting checked against the calculation and its input: the flag of a
// choice, the region, or a number with the format it was typed in.
struct Setting {
    const InputSpec* input = nullptr;
    // A passed check sets one of flag, region and number, by the kind of the input; the callers
    // choose where to store by which one is set.
    std::optional<bool> flag;
    std::optional<int> region;
    std::optional<double> number;
    FieldNumberFormat typed;
};

std::variant<Setting, std::string> CheckSetting(int calculation, std::string_view name,
                                                std::string_view value) {
    Setting setting;
    setting.input = FindInput(name);
    if (!setting.input) {
        return "unknown option " + Option(name);
    }
    const InputSpec& input = *setting.input;
    // Tested before the value is parsed, so an option that does not belong to the calculation is
    // refused for that reason even when its value is bad too.
    if (!CalculationReads(calculation, input)) {
        return *NotRead(input, calculation);
    }
    switch (input.kind) {
        case InputKind::Choice:
            setting.flag = ParseChoiceWord(input, value);
            // The optional keeps the clear word, a valid false, apart from a word that is neither
            // of the two.
            if (!setting.flag) {
                return BadChoice(input, value);
            }
            break;
        case InputKind::Region:
            setting.region = ParseRegion(value);
            if (!setting.region) {
                return Option(name) + " takes 0 to 5 or the exact name of a region, not '" +
                       std::string(value) + "'";
            }
            break;
        case InputKind::Value:
            // The whole text must pass as a number before it is read, so the refusal can quote it
            // as it was typed.
            if (!IsWholeDecimalNumber(value)) {
                return Option(name) + " needs a number, not '" + std::string(value) + "'";
            }
            setting.number = ReadBoxNumber(value);
            if (IsBelowAbsoluteZero(input, *setting.number)) {
                return Option(name) + " needs a temperature not below " +
                       FormatFixed(AbsoluteZeroC, 0, 2) + " °C, not '" + std::string(value) + "'";
            }
            // Kept beside the number for ApplySetting, which stores both; ApplyAllSetting takes
            // the number alone.
            setting.typed = MakeFieldFormat(PrepareBoxText(value));
            break;
    }
    return setting;
}

// Hands every given input, in the order of the input table, to `apply`; the
// first refusal, or nothing.
template <typename Apply>
std::optional<std::string> ApplyInTableOrder(const GivenInputs& given, Apply apply) {
    // The table leads the loop, so with several bad inputs the refusal shown depends on the order
    // of the table and not on the order of typing.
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
        // The digit form compares one character: "3" matches type 3 because '0' + 3 is '3'. This
        // holds for numbers of one digit only.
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
    // Expects the numbers ascending and without repeats. For 1, 2, 3, 4 the span 4 - 1 + 1 equals
    // the size 4, which gives "1–4"; for 1, 3, 4 the span is 4 and the size 3, which gives "1, 3
    // and 4". The size test comes first, so front and back are not touched on an empty list.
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
    // Asks TakesSiteAir for the readers, so the message follows the same rule when a type gains or
    // loses the site.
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
    // Gathers what is missing into one message instead of stopping at the first gap. With no input
    // and no site it asks for "--coolant, --diameter and --air or --site".
    std::vector<std::string> missing;
    for (const std::string_view name : {"coolant", "diameter"}) {
        if (!inputs.Given(name)) {
            missing.push_back(Option(name));
        }
    }
    if (!inputs.Given("air")) {
        // Indoors a site does not make up for the missing air, so this case comes before the test
        // of the site. A location that was not given counts as outdoors here.
        if (inputs.indoors.value_or(false)) {
            missing.emplace_back(
                "--air (indoors the room's air; a site gives the outdoor air only)");
        } else if (!site) {
            missing.emplace_back("--air or --site");
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    return std::string(AllCriteriaToolName) + " needs " + Listed(missing);
}

std::optional<std::string> ApplySetting(CalcInputs& inputs, std::string_view name,
                                        std::string_view value) {
    auto checked = CheckSetting(inputs.type, name, value);
    // A refused setting returns before anything is stored, so the inputs stay as they were.
    if (auto* error = std::get_if<std::string>(&checked)) {
        return *error;
    }
    const Setting& setting = std::get<Setting>(checked);
    const InputSpec& input = *setting.input;
    if (setting.flag) {
        // Only the clear word is refused for a type that is always indoors; the set word agrees
        // with it and is stored as usual.
        if (input.choice == &OptionChoices::indoors && IsAlwaysIndoors(inputs.type) &&
            !*setting.flag) {
            return CalculationLabel(inputs.type) + " is always calculated indoors";
        }
        inputs.options.*input.choice = *setting.flag;
    } else if (setting.region) {
        inputs.options.region = *setting.region;
    } else {
        // The field depends on the type as well as on the input. The number and its typed format
        // go to the same field and must stay a pair.
        const int field = InputField(input, inputs.type);
        inputs.values[field] = *setting.number;
        inputs.formats[field] = setting.typed;
    }
    return std::nullopt;
}

std::optional<std::string> ApplyAllSetting(PipeInputs& inputs, std::string_view name,
                                           std::string_view value) {
    auto checked = CheckSetting(AllCriteria, name, value);
    if (auto* error = std::get_if<std::string>(&checked)) {
        return *error;
    }
    const Setting& setting = std::get<Setting>(checked);
    // The flag is stored as an optional, so a location that was never given can still be told from
    // one given as outdoors.
    if (setting.flag) {
        *ChoiceFlag(inputs, name) = setting.flag;
    } else if (setting.region) {
        inputs.region = setting.region;
    } else {
        // A name given again replaces its earlier number.
        inputs.values.insert_or_assign(std::string(name), *setting.number);
    }
    return std::nullopt;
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

}  // namespace rezadiv::cli
