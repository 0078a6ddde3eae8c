/*
 * Carries out the calculate button between the text boxes and the session state. RefuseBoxes
 * checks the texts without touching the state, so a refusal leaves the record and formats as they
 * were. ReadInputs then stores each value with the format of its text, and WriteBoxes uses both to
 * put values back.
 */
#include "screen/CalculateCommand.h"

#include "calc/InputRules.h"
#include "screen/RecordCalculation.h"

namespace rezadiv {

std::optional<std::string> RefuseBoxes(int calcType, const InputBoxes& boxes) {
    for (const int k : InputFieldsOnScreen(calcType)) {
        // The fields come from rows of the input table, so there is an input to dereference. The
        // norm box of type 1 has none and is not checked here.
        if (auto refusal = RefuseValue(*InputOfField(k), ReadWholeNumber(boxes.Text(k)))) {
            return refusal;
        }
    }
    const auto calculation = CalculationOfType(calcType);
    if (!calculation) {
        return std::nullopt;
    }
    // Reached only once each box has passed by itself. An input without a field on this type's
    // screen is reported as having no value.
    const ValueBound* broken = BrokenBound(*calculation, [&](InputId id) -> std::optional<double> {
        const int field = InputField(InputOf(id), calcType);
        return field != 0 ? ReadWholeNumber(boxes.Text(field)) : std::nullopt;
    });
    if (broken != nullptr) {
        return InputRefusal(InputOf(broken->input), broken->rule);
    }
    return std::nullopt;
}

void ReadInputs(CalcState& state, const InputBoxes& boxes) {
    CalcRecord& record = state.CurrentRecord();
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (!IsFieldShown(state.CurCalcType, k)) {
            continue;
        }
        const std::string prepared = PrepareBoxText(boxes.Text(k));
        // A diameter typed as 108 is recorded as 0.108, and WriteBoxes turns it back into 108.
        record[k] = RecordValueOfBox(k, ReadLeadingNumber(prepared));
        state.FieldFormat[k] = MakeFieldFormat(prepared);
    }
}

void WriteBoxes(const CalcState& state, InputBoxes& boxes) {
    const CalcRecord& record = state.CurrentRecord();
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (!IsFieldShown(state.CurCalcType, k)) {
            continue;
        }
        boxes.SetText(k, WriteFieldValue(state.FieldFormat[k], BoxValueOfRecord(k, record[k])));
    }
}

void WriteInputs(const CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    WriteBoxes(state, boxes);
    // The thickness field holds some number either way, so the outcome decides whether it is a
    // result.
    if (state.LastOutcomes[state.CurCalcType].stopped) {
        frontend.ShowNoResult();
    } else {
        frontend.ShowResult(state.CurrentRecord()[Thickness]);
    }
}

CalcOutcome RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    const int type = state.CurCalcType;
    // The button exists only while a type is on the screen.
    if (!IsCalcType(type)) {
        CalcOutcome none;
        none.type = type;
        return none;
    }
    CalcRecorder recorder = CalcRecorder::PassingOn(frontend);
    // A box the calculation cannot take stops it before anything is read:
    // the type keeps its last calculation.
    if (const auto refusal = RefuseBoxes(type, boxes)) {
        return RefuseCalculation(type, *refusal, recorder);
    }
    ReadInputs(state, boxes);
    CalcOutcome outcome = CalculateRecord(state, recorder);
    // The norm that type 1 looked up shows in its box.
    if (type == 1) {
        // This rewrites the type's other boxes too, which is why it has to follow ReadInputs: the
        // formats must be those of the texts just read.
        WriteBoxes(state, boxes);
    }
    return outcome;
}

}  // namespace rezadiv
