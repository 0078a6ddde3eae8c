/*
 * Builds a pipe row from the calculation on the screen by walking the input table: numbers are
 * read from the boxes, choices from the state's current options.
 */
#include "workspace/ScreenPipeRow.h"

#include <string>

#include "workspace/CalcTypes.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

PipeRow ScreenPipeRow(const CalcState& state, const InputBoxes& boxes) {
    PipeRow row;
    const int type = state.CurCalcType;
    const OptionChoices options = state.CurrentOptions();
    row.calculation = type;
    for (const InputSpec& input : InputTable()) {
        // Inputs the type does not read stay out of the row, so leftovers in other boxes are not
        // carried along.
        if (!ReadsInput(input, type)) {
            continue;
        }
        switch (input.kind) {
            case InputKind::Value:
                row.inputs.values[std::string(input.name)] =
                    ReadBoxNumber(boxes.Text(InputField(input, type)));
                break;
            case InputKind::Choice:
                *ChoiceFlag(row.inputs, input.name) = options.*input.choice;
                break;
            case InputKind::Region:
                row.inputs.region = options.region;
                break;
        }
    }
    return row;
}

}  // namespace rezadiv
