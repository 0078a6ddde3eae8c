#include "workspace/Calculation.h"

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

// The value given for an input, else what its box holds on a fresh screen.
// The norm of type 1, which the calculation fills in, is given by nobody.
BoxValue ValueOfField(const CalcInputs& inputs, int field) {
    const auto given = inputs.values.find(field);
    if (given != inputs.values.end() && InputOfField(field) != nullptr) {
        const auto typed = inputs.formats.find(field);
        return {given->second,
                typed != inputs.formats.end() ? typed->second : PlainNumberFormat(given->second)};
    }
    const std::string start = PrepareBoxText(FieldStartText(field));
    return {ReadLeadingNumber(start), MakeFieldFormat(start)};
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

// The site's figure in the air box, where the type takes it.
void PutSiteAir(CalcRun& run, CalcInputs& inputs) {
    run.air = TypeAir(inputs);
    const bool fromSite = run.air && run.air->source == AirSource::Site;
    if (fromSite) {
        inputs.values[AirTemp] = run.air->value;
    }
    SiteAirBoxes& boxes = run.state.Site;
    boxes.site = inputs.site;
    boxes.filled[static_cast<std::size_t>(inputs.type)] = fromSite;
    boxes.followed[static_cast<std::size_t>(inputs.type)] = inputs.site;
}

}  // namespace

CalcRun RunCalculation(const CalcInputs& given) {
    CalcRun run;
    CalcState& state = run.state;
    state.CurCalcType = given.type;
    run.outcome.type = given.type;
    if (!IsCalcType(given.type)) {
        return run;
    }
    CalcInputs inputs = given;
    PutSiteAir(run, inputs);
    state.SetOptions(inputs.type, OptionsAsRead(inputs.type, inputs.options));
    CalcRecorder recorder;
    if (const auto refusal = RefuseValues(inputs)) {
        run.outcome = RefuseCalculation(inputs.type, *refusal, recorder);
        return run;
    }
    FillRecord(state, inputs);
    run.outcome = CalculateRecord(state, recorder);
    return run;
}

}  // namespace rezadiv
