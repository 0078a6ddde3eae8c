#include "workspace/CalculateCommand.h"

#include <algorithm>
#include <vector>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"
#include "workspace/InputRules.h"

namespace rezadiv {

namespace {

// Diameters are typed in millimetres and kept in metres.
bool IsDiameterField(int field) {
    return field == PipeDiameter || field == PairDiameter;
}

// Passes every call on to the real front end and keeps a copy in the outcome.
class RecordingFrontend : public CalcFrontend {
public:
    RecordingFrontend(CalcFrontend& shown, CalcOutcome& outcome)
        : shown_(shown), outcome_(outcome) {}

    void InfoBox(std::string_view text, MessageSeverity severity) override {
        outcome_.messages.push_back({std::string(text), severity});
        outcome_.stopped = outcome_.stopped || severity == MessageSeverity::Stop;
        shown_.InfoBox(text, severity);
    }
    void ShowResult(double thickness) override {
        outcome_.resultLine = ResultLineText(thickness);
        shown_.ShowResult(thickness);
    }
    void ShowNoResult() override {
        outcome_.resultLine = NoResultLine;
        shown_.ShowNoResult();
    }

private:
    CalcFrontend& shown_;
    CalcOutcome& outcome_;
};

// Returns the values the method worked with, for the check of a cylinder.
MethodValues RunMethod(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    CalcContext ctx{state.CurrentRecord(), state.CurrentOptions(), frontend};
    switch (state.CurCalcType) {
        case 1:
            CalcNormFlux(ctx);
            // The norm the method looked up shows in its box.
            WriteBoxes(state, boxes);
            break;
        case 2:
            CalcCondensation(ctx);
            break;
        case 3:
            CalcSurfaceTemp(ctx);
            break;
        case 4:
            CalcFreezing(ctx);
            break;
        case 5:
            CalcChannel(ctx);
            break;
    }
    return ctx.values;
}

// The input fields of a type from the top of its screen down.
std::vector<int> InputFieldsOnScreen(int calcType) {
    std::vector<int> fields;
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (IsFieldShown(calcType, k) && InputOfField(k) != nullptr) {
            fields.push_back(k);
        }
    }
    std::stable_sort(fields.begin(), fields.end(),
                     [&](int a, int b) { return FieldTop[calcType][a] < FieldTop[calcType][b]; });
    return fields;
}

}  // namespace

std::optional<std::string> RefuseBoxes(int calcType, const InputBoxes& boxes) {
    for (const int k : InputFieldsOnScreen(calcType)) {
        const InputSpec& input = *InputOfField(k);
        const auto value = FindBoxNumber(boxes.Text(k));
        if (!value) {
            return InputRefusal(input, NeedsNumberRule);
        }
        if (const auto broken = BrokenRule(input, *value)) {
            return InputRefusal(input, *broken);
        }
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
        record[k] = ReadLeadingNumber(prepared);
        if (IsDiameterField(k)) {
            record[k] *= 0.001;
        }
        state.FieldFormat[k] = MakeFieldFormat(prepared);
    }
}

void WriteBoxes(const CalcState& state, InputBoxes& boxes) {
    const CalcRecord& record = state.CurrentRecord();
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (!IsFieldShown(state.CurCalcType, k)) {
            continue;
        }
        const double value = IsDiameterField(k) ? record[k] * 1000.0 : record[k];
        boxes.SetText(k, WriteFieldValue(state.FieldFormat[k], value));
    }
}

void WriteInputs(const CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    WriteBoxes(state, boxes);
    // The record's thickness is shown only if the last calculation did not stop.
    if (state.LastOutcomes[state.CurCalcType].stopped) {
        frontend.ShowNoResult();
    } else {
        frontend.ShowResult(state.CurrentRecord()[Thickness]);
    }
}

CalcOutcome RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    CalcOutcome outcome;
    const int type = state.CurCalcType;
    outcome.type = type;
    // The button exists only while a type is on the screen.
    if (type < 1 || type >= CalcTypeCount) {
        return outcome;
    }
    RecordingFrontend recorder(frontend, outcome);
    // A box the calculation cannot take stops it before anything is read:
    // the type keeps its last calculation.
    if (const auto refusal = RefuseBoxes(type, boxes)) {
        recorder.ShowNoResult();
        recorder.InfoBox(*refusal, MessageSeverity::Stop);
        return outcome;
    }
    ReadInputs(state, boxes);
    state.DoneFlag[type] = 1;

    const MethodValues values = RunMethod(state, boxes, recorder);
    outcome.record = state.CurrentRecord();
    outcome.formats = state.FieldFormat;
    // What the method came to: a thickness of zero or less needs no insulation.
    outcome.thickness = std::max(outcome.record[Thickness], 0.0);
    outcome.proposal = ProposeCylinder(type, outcome.record, values, outcome.stopped);
    state.LastOutcomes[type] = outcome;
    return outcome;
}

}  // namespace rezadiv
