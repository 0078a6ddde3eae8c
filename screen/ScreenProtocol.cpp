#include "screen/ScreenProtocol.h"

#include "calc/CalcRecorder.h"
#include "calc/CalcTypes.h"
#include "calc/SiteRegion.h"
#include "screen/CalcScreen.h"
#include "screen/FieldLayout.h"
#include "screen/RecordCalculation.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

// The channel has no air box; any other type took what its box held.
std::optional<DesignAir> ScreenAir(const CalcState& state, int type) {
    if (IsInChannel(type)) {
        return std::nullopt;
    }
    const bool fromSite = state.Site.site != nullptr && state.Site.filled[type];
    return DesignAir{state.CalcRecords[type][AirTemp],
                     fromSite ? AirSource::Site : AirSource::Given};
}

// True when every input box of the type reads as its record holds it, as
// the calculate command reads the boxes.
bool BoxesAsCalculated(const CalcState& state, const InputBoxes& boxes, int type) {
    const CalcRecord& record = state.CalcRecords[type];
    for (const int field : InputFieldsOnScreen(type)) {
        if (InputOfField(field) != nullptr &&
            RecordValueOfBox(field, ReadBoxNumber(boxes.Text(field))) != record[field]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view ScreenProtocolProblemText(ScreenProtocolProblem problem) {
    switch (problem) {
        case ScreenProtocolProblem::NotCalculated:
            return "Протокол составляется по выполненному расчету.\n"
                   "Сначала нажмите «Расчет толщины тепловой изоляции».";
        case ScreenProtocolProblem::Changed:
            break;
    }
    return "Исходные данные изменены после расчета.\n"
           "Сначала нажмите «Расчет толщины тепловой изоляции».";
}

std::variant<ProtocolPipe, ScreenProtocolProblem> ScreenProtocolPipe(const CalcState& state,
                                                                     const InputBoxes& boxes) {
    const int type = state.CurCalcType;
    if (!IsCalcType(type) || state.DoneFlag[type] == 0 || state.LastOutcomes[type].type != type) {
        return ScreenProtocolProblem::NotCalculated;
    }
    const CalcOutcome& last = state.LastOutcomes[type];
    if (!BoxesAsCalculated(state, boxes, type) || last.options != state.OptionsOf(type)) {
        return ScreenProtocolProblem::Changed;
    }
    // The window's run again, this time keeping its steps: the same record,
    // options and method give the same doubles, and nobody watches it.
    CalcState again = state;
    CalcRun ran;
    CalcRecorder recorder;
    ran.outcome = CalculateRecord(again, recorder, &ran.trace);
    ran.options = state.OptionsOf(type);
    ran.calculated = true;
    ran.air = ScreenAir(state, type);
    ran.site = state.Site.site;
    ran.regionFromSite = ShowsRegionAndHours(type) && IsSiteRegion(ran.site, ran.options.region);
    return ProtocolPipeOfRun(PipeRunOfType(std::move(ran)), last.options);
}

}  // namespace rezadiv
