/*
 * Turns the outcome of one calculation into an ordered JSON object, and its proposed cylinder into
 * two short strings for batch cells. The object is built by OutcomeJson, which hands the
 * proposal's check to the CheckJson overload for its kind, so the keys under "check" differ from
 * kind to kind while "holds" is in each of them. Parts that may be absent stay in the object as
 * null, whereas the cell functions return an empty string for them.
 */
#include "cli/OutcomeJson.h"

#include <string>

namespace rezadiv::cli {

namespace {

using Json = nlohmann::ordered_json;

Json CheckJson(const HeatLossCheck& c) {
    // The braces become a JSON object only because each element is a pair that starts with a
    // string; one element of another shape would turn the whole list into an array.
    return {{"heat_flux_w_m", c.heatFlux},
            {"norm_w_m", c.norm},
            {"surface_temp_c", c.surfaceTemp},
            {"holds", c.holds}};
}

Json CheckJson(const CondensationCheck& c) {
    return {{"heat_flux_w_m", c.heatFlux},
            {"surface_temp_c", c.surfaceTemp},
            {"dew_point_c", c.dewPoint},
            {"holds", c.holds}};
}

Json CheckJson(const SurfaceTempCheck& c) {
    return {{"heat_flux_w_m", c.heatFlux},
            {"surface_temp_c", c.surfaceTemp},
            {"given_surface_temp_c", c.givenSurfaceTemp},
            {"holds", c.holds}};
}

Json CheckJson(const FreezingCheck& c) {
    return {{"allowed_no_flow_hours", c.allowedHours},
            {"no_flow_hours", c.noFlowHours},
            {"holds", c.holds}};
}

Json CheckJson(const ChannelCheck& c) {
    return {{"supply_heat_flux_w_m", c.supplyHeatFlux},
            {"return_heat_flux_w_m", c.returnHeatFlux},
            {"norm_w_m", c.norm},
            {"channel_air_temp_c", c.channelAirTemp},
            {"channel_too_narrow", c.channelTooNarrow},
            {"channel_too_low", c.channelTooLow},
            {"holds", c.holds}};
}

}  // namespace

nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome) {
    Json values = Json::object();
    // The keys are numbers written as text, and the ordered type keeps them as 1, 2, 3 up to 32; a
    // sorting JSON type would put "10" before "2".
    for (int k = 1; k <= 32; ++k) {
        values[std::to_string(k)] = outcome.record[k];
    }
    const CylinderProposal& proposal = outcome.proposal;
    Json cylinder = nullptr;
    if (proposal.cylinder) {
        cylinder = {{"inner_diameter_mm", proposal.cylinder->innerDiameterMm},
                    {"thickness_mm", proposal.cylinder->thicknessMm}};
    }
    Json check = nullptr;
    if (proposal.check) {
        // The overload is picked at compile time for each alternative of the variant, so a new
        // kind of check needs its own CheckJson.
        check = std::visit([](const auto& c) { return CheckJson(c); }, *proposal.check);
    }
    return {
        {"type", outcome.type},
        {"thickness_m", outcome.thickness},
        {"result_line", outcome.resultLine},
        {"messages", outcome.MessageTexts()},
        {"values", std::move(values)},
        {"cylinder", std::move(cylinder)},
        {"cylinder_note", proposal.note.empty() ? Json(nullptr) : Json(proposal.note)},
        {"check", std::move(check)},
    };
}

std::string CylinderCell(const CylinderProposal& proposal) {
    if (!proposal.cylinder) {
        return {};
    }
    return std::to_string(proposal.cylinder->innerDiameterMm) + "x" +
           std::to_string(proposal.cylinder->thicknessMm);
}

std::string CheckHoldsCell(const CylinderProposal& proposal) {
    if (!proposal.check) {
        return {};
    }
    return Holds(*proposal.check) ? "да" : "нет";
}

}  // namespace rezadiv::cli
