#include "screen/ScreenPipeRow.h"

#include <string>

#include "calc/CalcTypes.h"
#include "document/ProjectFileKeys.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

bool AirFromSite(const CalcState& state, int type) {
    return state.Site.site != nullptr && state.Site.filled[static_cast<std::size_t>(type)];
}

}  // namespace

std::optional<PipeRow> ScreenPipeRow(const CalcState& state, const InputBoxes& boxes) {
    const int type = state.CurCalcType;
    const auto calculation = CalculationOfType(type);
    if (!calculation) {
        return std::nullopt;
    }
    PipeRow row;
    const OptionChoices options = state.CurrentOptions();
    row.calculation = *calculation;
    for (const InputSpec& input : InputTable()) {
        if (!ReadsInput(input, type)) {
            continue;
        }
        switch (input.kind) {
            case InputKind::Value:
                // An input without a box of the screen (the hours of the
                // heating period; K, which the supports below give) is not
                // given by it.
                // An air the site filled in is not given either: the row
                // takes it from the list's site and follows it.
                if (const int field = InputField(input, type);
                    field != 0 && !(field == AirTemp && AirFromSite(state, type))) {
                    row.inputs.values[input.value->id] = ReadBoxNumber(boxes.Text(field));
                }
                break;
            case InputKind::Choice:
                // A choice older files lack goes in only when set away from
                // its start, so that the row keeps to the first version.
                if (!projectkeys::IsSecondVersionInput(input.name) ||
                    options.*input.choice != StartOptions(type).*input.choice) {
                    *ChoiceFlag(row.inputs, input.option->id) = options.*input.choice;
                }
                break;
            case InputKind::Region:
                row.inputs.region = options.region;
                break;
            case InputKind::Supports:
                // Without the supports the screen computes at K = 1, which the
                // list would not start at: the row is given that K.
                if (const auto supports = state.SupportsOf(type)) {
                    row.inputs.supports = *supports;
                } else {
                    row.inputs.values[InputId::LossK] = options.lossFactor;
                }
                break;
        }
    }
    return row;
}

}  // namespace rezadiv
