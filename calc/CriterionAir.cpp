/*
 * Gathers what DesignAirFor needs to choose a design air temperature and its source. CriterionAir
 * works from a pipe's inputs, where a criterion may have an air of its own beside the pipe's;
 * TypeAir works from the values of one type, whose single air box is the given air. Both take the
 * fallback from the same row of the input table, so a blank air means the same value on either
 * path.
 */
#include "calc/CriterionAir.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calc/InputTable.h"
#include "engine/CalcRecord.h"

namespace rezadiv {

namespace {

// The input that gives the air of a criterion alone; condensation takes the
// room's air, the pipe's own.
struct CriterionAirInput {
    Criterion criterion;
    InputId input;
};

constexpr std::array<CriterionAirInput, 3> CriterionAirInputs{{
    {Criterion::Norms, InputId::AirNorms},
    {Criterion::SurfaceTemp, InputId::AirSurface},
    {Criterion::Freezing, InputId::AirFreezing},
}};

// Condensation has no row in the table, so it gets none here and its air comes in through pipeAir.
std::optional<double> GivenFor(Criterion criterion, const PipeInputs& inputs) {
    const auto it =
        std::find_if(CriterionAirInputs.begin(), CriterionAirInputs.end(),
                     [&](const CriterionAirInput& c) { return c.criterion == criterion; });
    return it != CriterionAirInputs.end() ? inputs.Given(it->input) : std::nullopt;
}

double AirBoxStart() {
    return RowOf(InputId::Air).start->value;
}

}  // namespace

DesignAir CriterionAir(Criterion criterion, const PipeInputs& inputs) {
    return CriterionAir(criterion, inputs, OptionsOrStart(inputs, Calculation::AllCriteria));
}

DesignAir CriterionAir(Criterion criterion, const PipeInputs& inputs,
                       const OptionChoices& options) {
    DesignAirInputs choice;
    choice.given = GivenFor(criterion, inputs);
    choice.site = inputs.site;
    choice.indoors = options.indoors;
    choice.season = SeasonOf(options);
    choice.pipeAir = inputs.Given(InputId::Air);
    choice.pipeAirStart = AirBoxStart();
    DesignAir air = DesignAirFor(criterion, choice);
    // A typed pipe air must not stay marked as Start: CriterionInputs copies the air into a
    // criterion's values only when its source is something else.
    if (air.source == AirSource::Start && choice.pipeAir) {
        air.source = AirSource::Given;
    }
    return air;
}

std::optional<DesignAir> TypeAir(const CalcInputs& inputs) {
    // The type number is checked first because it is cast to a Criterion below, which relies on
    // the two sharing one numbering.
    if (!IsCalcType(inputs.type) || !IsReadBy(RowOf(InputId::Air), inputs.type)) {
        return std::nullopt;
    }
    const OptionChoices options = OptionsAsRead(inputs.type, inputs.options);
    DesignAirInputs choice;
    if (const auto typed = inputs.values.find(AirTemp); typed != inputs.values.end()) {
        choice.given = typed->second;
    }
    choice.site = inputs.site;
    choice.indoors = options.indoors;
    choice.season = SeasonOf(options);
    choice.pipeAirStart = AirBoxStart();
    return DesignAirFor(static_cast<Criterion>(inputs.type), choice);
}

bool GivesCriterionAir(const PipeInputs& inputs) {
    return std::any_of(
        CriterionAirInputs.begin(), CriterionAirInputs.end(),
        [&](const CriterionAirInput& c) { return inputs.Given(c.input).has_value(); });
}

bool TakesSiteAir(Calculation calculation) {
    // All criteria is not a single criterion, so it must return before the cast.
    if (calculation == Calculation::AllCriteria) {
        return true;
    }
    return SiteFigure(static_cast<Criterion>(NumberOf(calculation)), Season::YearRound).has_value();
}

}  // namespace rezadiv
