/*
 * Prepares the calculation on the screen for a protocol. The last result must still match the
 * boxes; otherwise a problem is returned, whose text the caller can look up. When it matches, the
 * method is run again on a copy of the state to collect its trace, and the run is completed with
 * the options, air and site before it becomes a protocol pipe.
 */
#include "screen/ScreenProtocol.h"

#include "calc/CalcRecorder.h"
#include "calc/CalcTypes.h"
#include "calc/SiteRegion.h"
#include "screen/CalcScreen.h"
#include "screen/FieldLayout.h"
#include "screen/RecordCalculation.h"
#include "screen/ScreenResult.h"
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

}  // namespace

std::string_view ScreenProtocolProblemText(ScreenProtocolProblem problem) {
    switch (problem) {
        case ScreenProtocolProblem::NotCalculated:
            return "Протокол составляется по выполненному расчету.\n"
                   "Сначала нажмите «Расчет толщины тепловой изоляции».";
        // Shares the text after the switch.
        case ScreenProtocolProblem::Changed:
            break;
    }
    return StaleResultText;
}

std::variant<ProtocolPipe, ScreenProtocolProblem> ScreenProtocolPipe(const CalcState& state,
                                                                     const InputBoxes& boxes) {
    switch (ScreenResultOf(state, boxes)) {
        case ScreenResult::None:
            return ScreenProtocolProblem::NotCalculated;
        case ScreenResult::Stale:
            return ScreenProtocolProblem::Changed;
        case ScreenResult::Current:
            break;
    }
    const int type = state.CurCalcType;
    const CalcOutcome& last = state.LastOutcomes[type];
    // The window's run again, this time keeping its steps: the same record,
    // options and method give the same doubles, and nobody watches it.
    CalcState again = state;
    CalcRun ran;
    CalcRecorder recorder;
    // CalculateRecord marks the type done and replaces its last outcome, so it is given the copy;
    // `last` still refers to the untouched state.
    ran.outcome = CalculateRecord(again, recorder, &ran.trace);
    ran.options = state.OptionsOf(type);
    ran.calculated = true;
    ran.air = ScreenAir(state, type);
    ran.site = state.Site.site;
    // Reads the options and the site set just above, so it has to come after them.
    ran.regionFromSite = ShowsRegionAndHours(type) && IsSiteRegion(ran.site, ran.options.region);
    return ProtocolPipeOfRun(PipeRunOfType(std::move(ran)), last.options);
}

}  // namespace rezadiv
