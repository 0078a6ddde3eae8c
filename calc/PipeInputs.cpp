/*
 * Turns what is given for one pipe, where much may be missing, into the complete numbers and
 * options a calculation reads. ValueOrStart fills a missing value and OptionsOrStart the missing
 * options, which also takes the region from the site and K from LossFactorOf. InputsForType builds
 * on these: it copies the values the type reads to their fields and puts the options it does not
 * read back to their start. The inputs are left as they are except by ClearOption and by writes
 * through the pointer ChoiceFlag returns.
 */
#include "calc/PipeInputs.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "calc/OperatingHours.h"
#include "calc/SiteRegion.h"
#include "calc/SupportsChoice.h"
#include "engine/TableInterpolation.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

// The flag that holds each choice, in the order of OptionId; the region is
// a number of its own, the supports one of their items.
constexpr std::array<std::optional<bool> PipeInputs::*, OptionIdCount> ChoiceFlags{
    &PipeInputs::indoors,       &PipeInputs::metalCover,  &PipeInputs::over5000Hours, nullptr,
    &PipeInputs::heatingSeason, &PipeInputs::serviceZone, nullptr,
};

}  // namespace

std::optional<double> PipeInputs::Given(InputId id) const {
    const auto it = values.find(id);
    return it == values.end() ? std::nullopt : std::optional<double>(it->second);
}

// An unknown name gives the same empty result as a known input that was not given, so a caller
// cannot tell the two apart here.
std::optional<double> PipeInputs::Given(std::string_view name) const {
    const InputRow* row = FindInputRow(name);
    return row != nullptr ? Given(row->id) : std::nullopt;
}

std::optional<bool>* ChoiceFlag(PipeInputs& inputs, OptionId id) {
    const auto flag = ChoiceFlags[static_cast<std::size_t>(id)];
    return flag != nullptr ? &(inputs.*flag) : nullptr;
}

const std::optional<bool>* ChoiceFlag(const PipeInputs& inputs, OptionId id) {
    // The cast only lets both overloads share one lookup: nothing is written, and the pointer goes
    // back to the caller as one to const.
    return ChoiceFlag(const_cast<PipeInputs&>(inputs), id);
}

bool IsOptionGiven(const PipeInputs& inputs, OptionId id) {
    // The region and the supports have no flag in ChoiceFlags, so they must be answered before the
    // last line, which dereferences the pointer without a test. ClearOption keeps the same order
    // for the same reason.
    if (id == OptionId::Region) {
        return inputs.region.has_value();
    }
    if (id == OptionId::Supports) {
        return inputs.supports.has_value();
    }
    return ChoiceFlag(inputs, id)->has_value();
}

void ClearOption(PipeInputs& inputs, OptionId id) {
    if (id == OptionId::Region) {
        inputs.region.reset();
    } else if (id == OptionId::Supports) {
        inputs.supports.reset();
    } else {
        ChoiceFlag(inputs, id)->reset();
    }
}

CalcInputs InputsForType(const PipeInputs& inputs, int calcType) {
    CalcInputs out;
    out.type = calcType;
    out.site = inputs.site;
    for (const auto& [id, value] : inputs.values) {
        const InputRow& row = RowOf(id);
        // For a number that is no type the values stay empty, since IsCalcType is asked before the
        // row's reading rule.
        if (!IsCalcType(calcType) || !IsReadBy(row, calcType)) {
            continue;
        }
        // Field 0 means the row has no field in this type's record, so its value is dropped rather
        // than written to slot 0.
        if (const int field = FieldOf(row, calcType); field != 0) {
            out.values[field] = value;
        }
    }
    // An option the type does not read is its start option, whatever the
    // row was given for another calculation.
    out.options = OptionsOrStart(inputs, calcType);
    const OptionChoices start = StartOptions(calcType);
    for (const InputSpec& input : InputTable()) {
        if (input.kind == InputKind::Value || ReadsInput(input, calcType)) {
            continue;
        }
        // The supports reach the options only as the K worked out from them, so resetting them
        // means resetting lossFactor.
        if (input.kind == InputKind::Supports) {
            out.options.lossFactor = start.lossFactor;
        } else if (input.kind == InputKind::Region) {
            out.options.region = start.region;
        } else {
            out.options.*input.choice = start.*input.choice;
        }
    }
    // OptionsOrStart has already applied this rule, but to the options before the resets above; it
    // is applied again so that the result agrees with the options as they now stand.
    out.options = OptionsAsRead(calcType, out.options);
    out.regionFromSite = ReadsSiteRegion(inputs, calcType);
    return out;
}

double ValueOrStart(const PipeInputs& inputs, const InputSpec& input) {
    return input.value != nullptr ? ValueOrStart(inputs, input.value->id) : 0.0;
}

double ValueOrStart(const PipeInputs& inputs, InputId id) {
    const InputRow& row = RowOf(id);
    // What counts is whether a value is present, not its size: a given 0 is kept and does not fall
    // back to the start value. A row without a start gives 0.
    return inputs.Given(id).value_or(row.start ? row.start->value : 0.0);
}

const ValueBound* BrokenBound(const PipeInputs& inputs, Calculation calculation,
                              bool startValuesStandIn) {
    // The calculation by all criteria never takes start values here, even when the caller asks for
    // them.
    const bool starts = startValuesStandIn && calculation != Calculation::AllCriteria;
    return BrokenBound(calculation, [&](InputId id) -> std::optional<double> {
        const InputRow& row = RowOf(id);
        if (!IsReadBy(row, NumberOf(calculation))) {
            // A value the calculation does not read is passed on as absent, even when the pipe has
            // one, so a leftover from another calculation is not judged.
            return std::nullopt;
        }
        const std::optional<double> given = inputs.Given(id);
        return given || !starts || !row.start ? given : std::optional(row.start->value);
    });
}

double LossFactorOf(const PipeInputs& inputs, int calcType) {
    if (const auto given = inputs.Given(InputId::LossK)) {
        return *given;
    }
    // Only type 0, the calculation by all criteria, goes on without supports and takes
    // StartSupports below. The other types stop here with K = 1, which adds nothing to the losses.
    if (!inputs.supports && calcType != 0) {
        return 1.0;
    }
    // The diameter is kept in mm and NominalBoreOf works in metres, so 108 goes in as 0.108.
    // Rounding after the way back to mm removes the floating-point remainder, so that a bore of
    // 0.1 m is looked up as exactly 100.
    const double boreMm =
        std::round(NominalBoreOf(ValueOrStart(inputs, InputId::Diameter) / 1000.0) * 1000.0);
    return AdditionalLossFactor(inputs.supports.value_or(StartSupports), boreMm);
}

OptionChoices OptionsOrStart(const PipeInputs& inputs, int calcType) {
    const OptionChoices start = StartOptions(calcType);
    // These four are set by position, and the first three are all flags: a change of their order
    // in OptionChoices would swap them without a compile error.
    OptionChoices options{
        inputs.indoors.value_or(start.indoors), inputs.metalCover.value_or(start.metalCover),
        inputs.over5000Hours.value_or(start.over5000Hours),
        RegionOrSite(inputs.region, inputs.site, start.region)};
    options.heatingSeason = inputs.heatingSeason.value_or(start.heatingSeason);
    options.serviceZone = inputs.serviceZone.value_or(start.serviceZone);
    // The table of the norms follows the hours a year where the option is
    // not given; where they are not known either, the run stops (HoursProblem).
    if (IsReadBy(RowOf(OptionId::Hours), calcType)) {
        // A result from Over5000HoursOf replaces the flag set above, which stays only when that
        // function returns none.
        options.over5000Hours = Over5000HoursOf(inputs).value_or(options.over5000Hours);
    }
    options.lossFactor = LossFactorOf(inputs, calcType);
    return OptionsAsRead(calcType, options);
}

bool ReadsSiteRegion(const PipeInputs& inputs, int calculation) {
    // A region that came from the site does not count for a calculation that reads no region, so
    // its result is not labelled with one.
    return RegionFromSite(inputs.region, inputs.site) &&
           IsReadBy(RowOf(OptionId::Region), calculation);
}

OptionChoices OptionsOrStart(const PipeInputs& inputs, Calculation calculation) {
    return OptionsOrStart(inputs, NumberOf(calculation));
}

}  // namespace rezadiv
