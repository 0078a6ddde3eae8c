/*
 * Wraps the last outcome of the type on the screen as a protocol pipe without calculating again:
 * the outcome joins a copy of the state and the air it took.
 */
#include "workspace/ScreenProtocol.h"

#include "workspace/CalcTypes.h"

namespace rezadiv {

namespace {

// The channel has no air box; any other type took what its box held.
std::optional<DesignAir> ScreenAir(const CalcState& state, int type) {
    if (IsInChannel(type)) {
        return std::nullopt;
    }
    const bool fromSite = state.Site.site != nullptr && state.Site.filled[type];
    return DesignAir{state.CalcRecords[type][AirTemp], fromSite ? AirSource::Site : AirSource::Given};
}

}  // namespace

std::optional<ProtocolPipe> ScreenProtocolPipe(const CalcState& state) {
    const int type = state.CurCalcType;
    // IsCalcType must come first, since it guards the indexing by type in the later tests.
    if (!IsCalcType(type) || state.DoneFlag[type] == 0 || state.LastOutcomes[type].type != type) {
        return std::nullopt;
    }
    CalcRun ran;
    ran.state = state;
    ran.outcome = state.LastOutcomes[type];
    ran.air = ScreenAir(state, type);
    const ClimateStation* site = state.Site.site;
    return ProtocolPipeOfRun(PipeRunOfType(std::move(ran), site), state.OptionsOf(type));
}

}  // namespace rezadiv
