/*
 * Judges whether the result on the screen still belongs to the inputs shown. It compares the boxes
 * with the calculated record and the options with those of the last outcome, and keeps no state of
 * its own. The refusal is taken from this same verdict.
 */
#include "screen/ScreenResult.h"

#include "calc/CalcTypes.h"
#include "screen/FieldLayout.h"
#include "screen/RecordCalculation.h"
#include "text/NumberRules.h"

namespace rezadiv {

const std::string_view StaleResultText =
    "Исходные данные изменены после расчета.\n"
    "Сначала нажмите «Расчет толщины тепловой изоляции».";

namespace {

// True when every input box of the type reads as its record holds it, as
// the calculate command reads the boxes: "150,0" after "150" changes nothing.
bool BoxesAsCalculated(const CalcState& state, const InputBoxes& boxes, int type) {
    const CalcRecord& record = state.CalcRecords[type];
    for (const int field : InputFieldsOnScreen(type)) {
        // No tolerance is applied, so any difference left after reading counts as a change.
        if (InputOfField(field) != nullptr &&
            RecordValueOfBox(field, ReadBoxNumber(boxes.Text(field))) != record[field]) {
            return false;
        }
    }
    return true;
}

}  // namespace

ScreenResult ScreenResultOf(const CalcState& state, const InputBoxes& boxes) {
    const int type = state.CurCalcType;
    // The type check comes first because the type indexes the arrays after it.
    if (!IsCalcType(type) || state.DoneFlag[type] == 0 || state.LastOutcomes[type].type != type) {
        return ScreenResult::None;
    }
    const bool same = BoxesAsCalculated(state, boxes, type) &&
                      state.LastOutcomes[type].options == state.OptionsOf(type);
    return same ? ScreenResult::Current : ScreenResult::Stale;
}

std::optional<std::string_view> RefuseStaleResult(const CalcState& state, const InputBoxes& boxes) {
    // A type not calculated yet is not refused here.
    if (ScreenResultOf(state, boxes) == ScreenResult::Stale) {
        return StaleResultText;
    }
    return std::nullopt;
}

}  // namespace rezadiv
