#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ClimateStations.h"
#include "engine/DesignAir.h"

#include "calc/CalcOutcome.h"
#include "document/Project.h"
#include "document/ProjectTotals.h"

namespace rezadiv::api {

// The JSON object of one calculation: type, thickness_m, result_line,
// messages, values (every field 1 to 32 of the record), and the proposed
// cylinder: cylinder, cylinder_note and check (each null when there is none),
// numbers as full doubles. The steps of a run that kept them (AddStepsJson):
// each with its caption, symbol, value, unit, formula and terms, or an
// iteration with its columns and passes.
nlohmann::ordered_json OutcomeJson(const CalcOutcome& outcome);

// The steps of a run that kept them, as "steps"; nothing without.
void AddStepsJson(nlohmann::ordered_json& object, const MethodTrace& trace);

// The air a calculation or a criterion took: air_c and air_source
// ("given", "site" or "start"), both null without an air (the channel).
void AddAirJson(nlohmann::ordered_json& object, const std::optional<DesignAir>& air);

// The building site: {"id", "name", "subject", "edition"}, or null.
nlohmann::ordered_json SiteJson(const ClimateStation* site);

// The calculation by all criteria: type "all", thickness_m (0 when none is
// needed), governing (the type, or null), criteria (each in order: type,
// applies, the reason of one that does not, its air, and thickness_m and
// messages of one that does), messages (all of them), the air and the
// proposal of the governing criterion.
nlohmann::ordered_json AllCriteriaJson(const PipeRun& run);

// A row of a project: row (from 1), mark, the fields of its calculation as
// its result's run came to them, for a row of one calculation
// unmet_criteria (the other criteria its insulation does not meet, each
// {type, thickness_m}, thickness_m null with a message for one that could
// not be calculated; empty when none), cylinders and volume_m3 (null without
// a cylinder), annual_heat_loss_mwh (null for a pipe without a figure, see
// AnnualLossOf), and the project's site (null without one).
nlohmann::ordered_json PipeRowJson(std::size_t rowNumber, const PipeRow& row,
                                   const PipeResult& result);

// The last line of a project: {"totals": [{inner_diameter_mm, thickness_mm,
// cylinders, volume_m3}, ...]} by diameter, then thickness, and the object's
// annual heat loss, annual_heat_loss_mwh and annual_heat_loss_gcal.
nlohmann::ordered_json TotalsJson(const ObjectTotals& totals);

}  // namespace rezadiv::api
