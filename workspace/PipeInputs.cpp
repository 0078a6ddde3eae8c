#include "workspace/PipeInputs.h"

#include <array>
#include <charconv>

#include "workspace/CalcState.h"
#include "workspace/FieldLayout.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

namespace {

// The name of each option in the input table.
constexpr std::string_view LocationName = "location";
constexpr std::string_view CoverName = "cover";
constexpr std::string_view HoursName = "hours";
constexpr std::string_view RegionName = "region";

bool TypeReads(std::string_view name, int calcType) {
    const InputSpec* spec = FindInput(name);
    return spec != nullptr && ReadsInput(*spec, calcType);
}

}  // namespace

std::optional<double> PipeInputs::Given(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<double>(it->second);
}

std::string BoxTextOf(double value) {
    // The shortest round-trip form of a double takes at most 24 characters.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

CalcInputs InputsForType(const PipeInputs& inputs, int calcType) {
    CalcInputs out;
    out.type = calcType;
    for (const auto& [name, value] : inputs.values) {
        const InputSpec* spec = FindInput(name);
        if (spec == nullptr) {
            continue;
        }
        if (const int field = InputField(*spec, calcType); field != 0) {
            out.texts.emplace_back(field, BoxTextOf(value));
        }
    }
    if (TypeReads(LocationName, calcType)) {
        out.indoors = inputs.indoors;
    }
    if (TypeReads(CoverName, calcType)) {
        out.metalCover = inputs.metalCover;
    }
    if (TypeReads(HoursName, calcType)) {
        out.over5000Hours = inputs.over5000Hours;
    }
    if (TypeReads(RegionName, calcType)) {
        out.region = inputs.region;
    }
    return out;
}

double ValueOrStart(const PipeInputs& inputs, const InputSpec& input) {
    if (const auto given = inputs.Given(input.name)) {
        return *given;
    }
    return ReadBoxNumber(FieldStartText(input.fields[0]));
}

CalcOptions OptionsOrStart(const PipeInputs& inputs, int calcType) {
    // The start options are those of a session that has just begun.
    const CalcState start;
    const int t = calcType >= 0 && calcType < CalcTypeCount ? calcType : 0;
    return {inputs.indoors.value_or(start.StatFlag[t] != 0),
            inputs.metalCover.value_or(start.TypeFlag[t] != 0),
            inputs.over5000Hours.value_or(start.TimeFlag[t] != 0),
            inputs.region.value_or(start.Region)};
}

}  // namespace rezadiv
