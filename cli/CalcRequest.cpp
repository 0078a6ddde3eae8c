#include "cli/CalcRequest.h"

#include <algorithm>
#include <array>

#include "workspace/NumberRules.h"

namespace rezadiv::cli {

namespace {

constexpr std::array<CalcTypeName, 5> TypeNames{{
    {1, "norm-flux", "by the norms of heat-flux density",
     "--air 5 --coolant 150 --hours over-5000 --region Урал"},
    {2, "condensation", "against condensation on the insulation surface",
     "--air 20 --humidity 60 --coolant 5"},
    {3, "surface-temp", "for a given surface temperature",
     "--coolant 150 --surface 45 --location indoors"},
    {4, "freezing", "against freezing of standing water",
     "--air -20 --diameter 159 --wall 4,5 --no-flow-hours 12"},
    {5, "channel", "of a two-pipe heat network in a non-walk-through channel",
     "--diameter 219 --height 0,8 --width 1,2 --supply 90 --return 50"},
}};

// Which option of the inputs sets each flag of the state.
struct ChoiceSlot {
    std::array<int, CalcTypeCount> CalcState::*flags;
    std::optional<bool> CalcInputs::*option;
};

constexpr std::array<ChoiceSlot, 3> ChoiceSlots{{
    {&CalcState::StatFlag, &CalcInputs::indoors},
    {&CalcState::TypeFlag, &CalcInputs::metalCover},
    {&CalcState::TimeFlag, &CalcInputs::over5000Hours},
}};

// Type 2 is always calculated indoors: its screen shows the location, but the
// window never lets it change.
constexpr int AlwaysIndoors = 2;

std::string Option(std::string_view name) {
    return "--" + std::string(name);
}

std::optional<std::string> NotRead(const InputSpec& input, int type) {
    return Option(input.name) + " is not read by type " + std::to_string(type) + " (" +
           TypeList(TypesReading(input)) + " read it)";
}

std::optional<std::string> ApplyChoice(CalcInputs& inputs, const InputSpec& input,
                                       std::string_view value) {
    const auto flag = ParseChoiceWord(input, value);
    if (!flag) {
        return Option(input.name) + " takes " + std::string(input.setWord) + " or " +
               std::string(input.clearWord) + ", not '" + std::string(value) + "'";
    }
    const auto slot = std::find_if(ChoiceSlots.begin(), ChoiceSlots.end(),
                                   [&](const ChoiceSlot& c) { return c.flags == input.flags; });
    if (slot->option == &CalcInputs::indoors && inputs.type == AlwaysIndoors && !*flag) {
        return std::string("type 2 is always calculated indoors");
    }
    inputs.*(slot->option) = *flag;
    return std::nullopt;
}

}  // namespace

std::span<const CalcTypeName> CalcTypeNames() {
    return TypeNames;
}

std::optional<int> ParseCalcType(std::string_view text) {
    for (const auto& t : TypeNames) {
        if (text == t.name || (text.size() == 1 && text[0] == '0' + t.type)) {
            return t.type;
        }
    }
    return std::nullopt;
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

std::optional<std::string> ApplySetting(CalcInputs& inputs, std::string_view name,
                                        std::string_view value) {
    const InputSpec* input = FindInput(name);
    if (!input) {
        return "unknown option " + Option(name);
    }
    if (!ReadsInput(*input, inputs.type)) {
        return NotRead(*input, inputs.type);
    }
    switch (input->kind) {
        case InputKind::Choice:
            return ApplyChoice(inputs, *input, value);
        case InputKind::Region:
            inputs.region = ParseRegion(value);
            if (!inputs.region) {
                return Option(name) + " takes 0 to 5 or the exact name of a region, not '" +
                       std::string(value) + "'";
            }
            return std::nullopt;
        case InputKind::Value:
            break;
    }
    if (!IsWholeDecimalNumber(value)) {
        return Option(name) + " needs a number, not '" + std::string(value) + "'";
    }
    inputs.texts.emplace_back(InputField(*input, inputs.type), std::string(value));
    return std::nullopt;
}

}  // namespace rezadiv::cli
