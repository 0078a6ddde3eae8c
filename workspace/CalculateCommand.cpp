#include "workspace/CalculateCommand.h"

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"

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
            WriteInputs(state, boxes, frontend);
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

}  // namespace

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

void WriteInputs(const CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    const CalcRecord& record = state.CurrentRecord();
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (!IsFieldShown(state.CurCalcType, k)) {
            continue;
        }
        const double value = IsDiameterField(k) ? record[k] * 1000.0 : record[k];
        boxes.SetText(k, WriteFieldValue(state.FieldFormat[k], value));
    }
    frontend.ShowResult(record[Thickness]);
}

CalcOutcome RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    CalcOutcome outcome;
    const int type = state.CurCalcType;
    outcome.type = type;
    // The button exists only while a type is on the screen.
    if (type < 1 || type >= CalcTypeCount) {
        return outcome;
    }
    ReadInputs(state, boxes);
    state.DoneFlag[type] = 1;

    RecordingFrontend recorder(frontend, outcome);
    const MethodValues values = RunMethod(state, boxes, recorder);
    outcome.record = state.CurrentRecord();
    outcome.thickness = outcome.record[Thickness];
    outcome.proposal = ProposeCylinder(type, outcome.record, values, outcome.stopped);
    state.LastOutcomes[type] = outcome;
    return outcome;
}

}  // namespace rezadiv
