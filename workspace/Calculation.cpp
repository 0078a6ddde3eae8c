#include "workspace/Calculation.h"

#include <array>
#include <optional>
#include <string>

#include "workspace/CalcRecorder.h"
#include "workspace/CriterionAir.h"
#include "workspace/FieldLayout.h"
#include "workspace/InputRules.h"
#include "workspace/RecordCalculation.h"

namespace rezadiv {

namespace {

// The value a box of the type holds and the format it writes back in.
struct BoxValue {
    double value = 0.0;
    FieldNumberFormat format;
};

// What the box of a field holds on a fresh screen; the start texts never
// change, so each is read once.
const BoxValue& StartBoxValue(int field) {
    static const auto starts = [] {
        std::array<BoxValue, LayoutFieldCount> all{};
        for (int k = 0; k < LayoutFieldCount; ++k) {
            const std::string start = PrepareBoxText(FieldStartText(k));
            all[static_cast<std::size_t>(k)] = {ReadLeadingNumber(start), MakeFieldFormat(start)};
        }
        return all;
    }();
    return starts[static_cast<std::size_t>(field)];
}

// The value given for an input, else what its box holds on a fresh screen.
// The norm of type 1, which the calculation fills in, is given by nobody.
BoxValue ValueOfField(const CalcInputs& inputs, int field) {
    const auto given = inputs.values.find(field);
    if (given != inputs.values.end() && InputOfField(field) != nullptr) {
        const auto typed = inputs.formats.find(field);
        return {given->second,
                typed != inputs.formats.end() ? typed->second : PlainNumberFormat(given->second)};
    }
    return StartBoxValue(field);
}

// Why a value given cannot be calculated, checked from the top of the screen
// down as the boxes are; nothing when every value can.
std::optional<std::string> RefuseValues(const CalcInputs& inputs) {
    for (const int field : InputFieldsOnScreen(inputs.type)) {
        const auto given = inputs.values.find(field);
        if (given == inputs.values.end()) {
            continue;
        }
        if (auto refusal = RefuseValue(*InputOfField(field), given->second)) {
            return refusal;
        }
    }
    return std::nullopt;
}

// Puts every value the type's screen shows into its record, with its format.
void FillRecord(CalcState& state, const CalcInputs& inputs) {
    CalcRecord& record = state.CurrentRecord();
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (!IsFieldShown(inputs.type, k)) {
            continue;
        }
        const BoxValue box = ValueOfField(inputs, k);
        record[k] = RecordValueOfBox(k, box.value);
        state.FieldFormat[k] = box.format;
    }
}

// Notes the site in the state as the window's would, with whether it filled
// the type's air box.
void NoteSite(CalcRun& run, const CalcInputs& inputs, bool filled) {
    SiteAirBoxes& boxes = run.state.Site;
    const auto type = static_cast<std::size_t>(inputs.type);
    boxes.site = inputs.site;
    boxes.filled[type] = filled;
    boxes.followed[type] = inputs.site;
}

// Checks and calculates the inputs as they stand in the boxes.
CalcOutcome Calculate(CalcState& state, const CalcInputs& inputs, MethodTrace* trace) {
    state.SetOptions(inputs.type, OptionsAsRead(inputs.type, inputs.options));
    CalcRecorder recorder;
    if (const auto refusal = RefuseValues(inputs)) {
        return RefuseCalculation(inputs.type, *refusal, recorder);
    }
    FillRecord(state, inputs);
    return CalculateRecord(state, recorder, trace);
}

void Calculate(CalcRun& run, const CalcInputs& inputs) {
    run.outcome = Calculate(run.state, inputs, inputs.keepTrace ? &run.trace : nullptr);
}

}  // namespace

CalcOutcome RunCalculationIn(CalcState& state, const CalcInputs& inputs, MethodTrace* trace) {
    state.CurCalcType = inputs.type;
    if (!IsCalcType(inputs.type)) {
        CalcOutcome none;
        none.type = inputs.type;
        return none;
    }
    return Calculate(state, inputs, inputs.keepTrace ? trace : nullptr);
}

CalcRun RunCalculation(const CalcInputs& inputs) {
    CalcRun run;
    run.state.CurCalcType = inputs.type;
    run.outcome.type = inputs.type;
    if (!IsCalcType(inputs.type)) {
        return run;
    }
    run.air = TypeAir(inputs);
    const bool fromSite = run.air && run.air->source == AirSource::Site;
    NoteSite(run, inputs, fromSite);
    if (!fromSite) {
        Calculate(run, inputs);
        return run;
    }
    // The site's figure in the air box.
    CalcInputs atSite = inputs;
    atSite.values[AirTemp] = run.air->value;
    Calculate(run, atSite);
    return run;
}

}  // namespace rezadiv
