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

void RunCalculateCommand(CalcState& state, InputBoxes& boxes, CalcFrontend& frontend) {
    const int type = state.CurCalcType;
    // The button exists only while a type is on the screen.
    if (type < 1 || type >= CalcTypeCount) {
        return;
    }
    ReadInputs(state, boxes);
    state.DoneFlag[type] = 1;

    CalcContext ctx{state.CurrentRecord(), state.CurrentOptions(), frontend};
    switch (type) {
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
}

}  // namespace rezadiv
