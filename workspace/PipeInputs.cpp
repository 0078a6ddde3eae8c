/*
 * Turns the named values and options of one pipe into what a calculation takes. InputsForType
 * keeps only what the type reads and leaves the rest out, while ValueOrStart and OptionsOrStart
 * fill the gaps with start values. ChoiceFlag maps an option name to its member, and IsOptionGiven
 * and ClearOption both go through it; the region is handled beside it because it holds an int, not
 * a flag.
 */
#include "workspace/PipeInputs.h"

#include "engine/TextFormat.h"
#include "workspace/CalcState.h"
#include "workspace/FieldLayout.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

namespace {

// A name the input table does not know counts as not read, so InputsForType clears such an option.
bool TypeReads(std::string_view name, int calcType) {
    const InputSpec* input = FindInput(name);
    return input != nullptr && ReadsInput(*input, calcType);
}

// The location a type reads: the given one, except that condensation is
// calculated indoors whatever a row was given for another calculation.
std::optional<bool> LocationAsRead(const PipeInputs& inputs, int calcType) {
    return calcType == AlwaysIndoorsType ? std::optional<bool>(true) : inputs.indoors;
}

}  // namespace

std::optional<double> PipeInputs::Given(std::string_view name) const {
    // The map compares with std::less<>, so the lookup takes the string_view without building a
    // std::string.
    const auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<bool>* ChoiceFlag(PipeInputs& inputs, std::string_view name) {
    if (name == LocationInput) {
        return &inputs.indoors;
    }
    if (name == CoverInput) {
        return &inputs.metalCover;
    }
    return name == HoursInput ? &inputs.over5000Hours : nullptr;
}

const std::optional<bool>* ChoiceFlag(const PipeInputs& inputs, std::string_view name) {
    // The cast only reuses the lookup above; nothing is written, and the result is const again.
    return ChoiceFlag(const_cast<PipeInputs&>(inputs), name);
}

bool IsOptionGiven(const PipeInputs& inputs, std::string_view name) {
    if (name == RegionInput) {
        return inputs.region.has_value();
    }
    const std::optional<bool>* flag = ChoiceFlag(inputs, name);
    return flag != nullptr && flag->has_value();
}

void ClearOption(PipeInputs& inputs, std::string_view name) {
    if (name == RegionInput) {
        inputs.region.reset();
    } else if (std::optional<bool>* flag = ChoiceFlag(inputs, name)) {
        flag->reset();
    }
}

std::string BoxTextOf(double value) {
    return FormatShortestPlain(value);
}

CalcInputs InputsForType(const PipeInputs& inputs, int calcType) {
    CalcInputs out;
    out.type = calcType;
    for (const auto& [name, value] : inputs.values) {
        const InputSpec* input = FindInput(name);
        if (input == nullptr) {
            continue;
        }
        // Field 0 means the type has no box for this value, so it is skipped.
        if (const int field = InputField(*input, calcType); field != 0) {
            out.texts.emplace_back(field, BoxTextOf(value));
        }
    }
    // Options are cleared on a copy, so the caller's row keeps them for another calculation.
    PipeInputs options = inputs;
    for (const std::string_view name : OptionInputs) {
        if (!TypeReads(name, calcType)) {
            ClearOption(options, name);
        }
    }
    // Taken after the clearing, so AlwaysIndoorsType still gets true here even when its location
    // was just cleared.
    out.indoors = LocationAsRead(options, calcType);
    out.metalCover = options.metalCover;
    out.over5000Hours = options.over5000Hours;
    out.region = options.region;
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
    // A type outside the range falls back to index 0, which keeps the flag arrays from being read
    // out of bounds.
    const int t = calcType >= 0 && calcType < CalcTypeCount ? calcType : 0;
    return {LocationAsRead(inputs, t).value_or(start.StatFlag[t] != 0),
            inputs.metalCover.value_or(start.TypeFlag[t] != 0),
            inputs.over5000Hours.value_or(start.TimeFlag[t] != 0),
            inputs.region.value_or(start.Region)};
}

}  // namespace rezadiv
