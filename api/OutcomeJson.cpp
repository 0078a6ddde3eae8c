/*
 * Builds the JSON of outcomes, criteria, project rows and totals. Small helpers turn one struct
 * each into a value, and the public functions assemble them: a row merges either the all-criteria
 * object or its first criterion's outcome into its own fields. The objects are ordered_json, so
 * keys appear in the order the code adds them, and moving a statement changes the output. A
 * missing cylinder, check or air is written as null, while steps and a criterion's reason are left
 * out when there are none.
 */
#include "api/OutcomeJson.h"

#include <string>
#include <string_view>

#include "text/ApplicabilityText.h"
#include "text/CylinderNotes.h"
#include "text/TraceText.h"

namespace rezadiv::api {

namespace {

using Json = nlohmann::ordered_json;

// The criterion as a number, because CriterionRun::type is compared with it in CriterionJson.
constexpr int NormsType = static_cast<int>(Criterion::Norms);

// One overload per kind of check; the visitor in AddProposalJson picks among them by type, so a
// new kind in the variant does not compile until it has an overload here. The nested braces are
// pairs that start with a string, which the library turns into an object.
Json CheckJson(const HeatLossCheck& c) {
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

// cylinder, cylinder_note and check, each null when there is none.
void AddProposalJson(Json& object, const CylinderProposal& proposal) {
    Json cylinder = nullptr;
    if (proposal.cylinder) {
        cylinder = {{"inner_diameter_mm", proposal.cylinder->innerDiameterMm},
                    {"thickness_mm", proposal.cylinder->thicknessMm}};
    }
    Json check = nullptr;
    if (proposal.check) {
        check = std::visit([](const auto& c) { return CheckJson(c); }, *proposal.check);
    }
    object["cylinder"] = std::move(cylinder);
    // The note depends on proposal.none and not on the missing cylinder, so cylinder and
    // cylinder_note can both be null.
    object["cylinder_note"] = proposal.none ? Json(NoCylinderNote(proposal)) : Json(nullptr);
    object["check"] = std::move(check);
}

Json StepJson(const TraceStep& step) {
    Json terms = Json::object();
    for (const TraceValue& term : step.terms) {
        // Terms are keyed by symbol, so two terms of one step that share a symbol would leave only
        // the later value.
        terms[std::string(TextOf(term.term).symbol)] = term.value;
    }
    const StepText words = TextOf(step.id);
    const TermText result = TextOf(step.result.term);
    return {{"caption", words.caption}, {"symbol", result.symbol},
            {"value", step.result.value},  {"unit", result.unit},
            {"formula", words.formula},     {"terms", std::move(terms)}};
}

Json IterationJson(const TraceIteration& iteration) {
    Json passes = Json::array();
    // Each pass becomes one array of bare numbers; the headings are given once, in columns, and
    // not repeated per pass.
    for (const TracePass& pass : iteration.passes) {
        passes.push_back(pass.values);
    }
    const IterationText& words = TextOf(iteration.id);
    Json columns = Json::array();
    for (const std::string_view column : words.columns) {
        columns.push_back(column);
    }
    return {{"caption", words.caption},
            {"equation", words.equation},
            {"columns", std::move(columns)},
            {"passes", std::move(passes)}};
}

Json StepsJson(const MethodTrace& trace) {
    Json steps = Json::array();
    for (const TraceEntry& entry : trace.entries) {
        // An iteration is wrapped in an object whose one key is "iteration", while a plain step
        // has its fields at the top level. A reader of the array tells the two apart by that key.
        steps.push_back(entry.isIteration ? Json{{"iteration", IterationJson(entry.iteration)}}
                                          : StepJson(entry.step));
    }
    return steps;
}

Json MessagesJson(const std::vector<CalcMessage>& messages) {
    Json texts = Json::array();
    for (const CalcMessage& m : messages) {
        texts.push_back(m.text);
    }
    return texts;
}

template <typename T>
Json OrNull(const std::optional<T>& value) {
    // Both branches are made Json explicitly, since a conditional expression needs one common type
    // for a value and a null.
    return value ? Json(*value) : Json(nullptr);
}

std::string_view AirSourceWord(AirSource source) {
    switch (source) {
        case AirSource::Given:
            return "given";
        case AirSource::Site:
            return "site";
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the listed ones.
        case AirSource::Start:
            break;
    }
    return "start";
}

// A criterion that does not apply gets its type, the reason and its air, and nothing from its
// outcome. Thickness, messages and steps are read only after Applies() holds.
Json CriterionJson(const CriterionRun& c) {
    Json object{{"type", c.type}, {"applies", c.Applies()}};
    if (!c.Applies()) {
        object["reason"] = ApplicabilityReason(c.applicability);
    }
    AddAirJson(object, c.air);
    // For the other criteria these three keys are absent, not null.
    if (c.Applies() && c.type == NormsType) {
        // The table, the medium and K of the additional losses the norms took.
        object["hours"] = RowOf(OptionId::Hours).words.For(c.outcome.options.over5000Hours);
        object["coolant_c"] = c.outcome.record[CoolantTemp];
        object["k"] = c.outcome.options.lossFactor;
    }
    if (c.Applies()) {
        object["thickness_m"] = c.outcome.thickness;
        object["messages"] = MessagesJson(c.outcome.messages);
        // Same rule as AddStepsJson: a run that kept no trace has no "steps" key, so an empty
        // array never appears.
        if (!c.trace.entries.empty()) {
            object["steps"] = StepsJson(c.trace);
        }
    }
    return object;
}

}  // namespace

void AddStepsJson(Json& object, const MethodTrace& trace) {
    if (!trace.entries.empty()) {
        object["steps"] = StepsJson(trace);
    }
}

void AddAirJson(Json& object, const std::optional<DesignAir>& air) {
    object["air_c"] = air ? Json(air->value) : Json(nullptr);
    object["air_source"] = air ? Json(AirSourceWord(air->source)) : Json(nullptr);
}

Json SiteJson(const ClimateStation* site) {
    if (site == nullptr) {
        // The null pointer becomes a JSON null, so callers can assign the result to "site" without
        // testing the station first.
        return nullptr;
    }
    return {{"id", site->id},
            {"name", site->name},
            {"subject", site->subject},
            {"edition", ClimateCodeEdition}};
}

Json OutcomeJson(const CalcOutcome& outcome) {
    Json values = Json::object();
    // The record is read from index 1 to 32, and the keys are those numbers as strings. Insertion
    // order keeps "2" ahead of "10"; a JSON type that sorts its keys would put "10" first.
    for (int k = 1; k <= 32; ++k) {
        values[std::to_string(k)] = outcome.record[k];
    }
    Json object{
        {"type", outcome.type},
        {"thickness_m", outcome.thickness},
        {"result_line", outcome.resultLine},
        {"messages", outcome.MessageTexts()},
        {"values", std::move(values)},
    };
    AddProposalJson(object, outcome.proposal);
    return object;
}

Json AllCriteriaJson(const PipeRun& run) {
    Json criteria = Json::array();
    for (const CriterionRun& c : run.criteria) {
        criteria.push_back(CriterionJson(c));
    }
    // Null when no criterion governs; then governing, air_c and air_source all come out null, and
    // the pointer must not be followed without the test.
    const CriterionRun* governing = run.Governing();
    Json object{
        {"type", "all"},
        {"thickness_m", run.thickness},
        {"governing", governing ? Json(governing->type) : Json(nullptr)},
        {"criteria", std::move(criteria)},
        {"messages", MessagesJson(run.Messages())},
    };
    AddAirJson(object, governing ? governing->air : std::nullopt);
    AddProposalJson(object, run.proposal);
    return object;
}

namespace {

// The criteria a row of one calculation does not meet: type and the
// thickness it needs; one that stopped, a null thickness and its message.
Json UnmetCriteriaJson(const std::vector<UnmetCriterion>& unmet) {
    Json list = Json::array();
    for (const UnmetCriterion& u : unmet) {
        Json entry{{"type", u.type}, {"thickness_m", OrNull(u.thickness)}};
        // The message takes the place of the missing thickness: an entry has "message" exactly
        // when its thickness_m is null.
        if (!u.thickness) {
            entry["message"] = u.stop;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

Json PipeRowJson(std::size_t rowNumber, const PipeRow& row, const PipeResult& result) {
    const PipeRun& run = result.run;
    Json object{{"row", rowNumber}, {"mark", row.mark}};
    // The test for an empty list also guards the front() calls in the other branch, which are
    // undefined on an empty vector.
    if (run.calculation == Calculation::AllCriteria || run.criteria.empty()) {
        // update adds the fields after row and mark, which therefore stay first in the object.
        object.update(AllCriteriaJson(run));
    } else {
        // For a single type the row's result is the outcome of the first criterion in the run; the
        // other criteria its insulation fails come from result.others.
        object.update(OutcomeJson(run.criteria.front().outcome));
        AddAirJson(object, run.criteria.front().air);
        object["unmet_criteria"] = UnmetCriteriaJson(result.others.unmet);
    }
    object["cylinders"] = OrNull(result.cylinders);
    object["volume_m3"] = OrNull(result.volumeM3);
    object["annual_heat_loss_mwh"] = OrNull(result.annualLoss.mwh);
    object["site"] = SiteJson(run.site);
    return object;
}

Json TotalsJson(const ObjectTotals& totals) {
    Json list = Json::array();
    // Sizes are listed in the order totals.sizes holds them; nothing is sorted or merged here.
    for (const CylinderTotal& t : totals.sizes) {
        list.push_back({{"inner_diameter_mm", t.size.innerDiameterMm},
                        {"thickness_mm", t.size.thicknessMm},
                        {"cylinders", t.cylinders},
                        {"volume_m3", t.volumeM3}});
    }
    return {{"totals", std::move(list)},
            {"annual_heat_loss_mwh", totals.annualLoss.mwh},
            {"annual_heat_loss_gcal", totals.annualLoss.gcal}};
}

}  // namespace rezadiv::api
