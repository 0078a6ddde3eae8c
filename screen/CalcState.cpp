/*
 * Converts between the flags kept per type and the OptionChoices value that a calculation takes.
 * OptionsOf also derives the loss factor from the supports and the recorded diameter, so the
 * record has to be filled first; SetOptions leaves the supports alone.
 */
#include "screen/CalcState.h"

#include <cmath>

#include "calc/InputTable.h"
#include "calc/SupportsChoice.h"
#include "engine/TableInterpolation.h"

namespace rezadiv {

OptionChoices CalcState::OptionsOf(int type) const {
    OptionChoices options{StatFlag[type] != 0, TypeFlag[type] != 0, TimeFlag[type] != 0, Region};
    options.heatingSeason = SeasonFlag[type] != 0;
    if (const auto supports = SupportsOf(type)) {
        // By the nominal bore of the pipe the record holds, in metres.
        const double d = CalcRecords[type][FieldOf(RowOf(InputId::Diameter), type)];
        // Rounding to whole millimetres clears the binary error of the conversion from metres.
        options.lossFactor = AdditionalLossFactor(*supports, std::round(NominalBoreOf(d) * 1000.0));
    }
    return options;
}

std::optional<Supports> CalcState::SupportsOf(int type) const {
    const int item = SupportsFlag[type];
    // Item 1 is SupportsItems[0]; a number outside 1 to SupportsCount means no supports.
    return item >= 1 && item <= SupportsCount ? std::optional(SupportsItems[item - 1].supports)
                                              : std::nullopt;
}

void CalcState::SetOptions(int type, const OptionChoices& options) {
    StatFlag[type] = options.indoors ? 1 : 0;
    TypeFlag[type] = options.metalCover ? 1 : 0;
    TimeFlag[type] = options.over5000Hours ? 1 : 0;
    // The region is shared, so setting it for one type changes it for every type.
    Region = options.region;
    SeasonFlag[type] = options.heatingSeason ? 1 : 0;
}

OptionChoices CalcState::CurrentOptions() const {
    return OptionsOf(CurCalcType);
}

}  // namespace rezadiv
