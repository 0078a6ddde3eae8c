/*
 * Works out the hours a year a pipe works and from them which of two tables of norms applies.
 * HoursOfInputs settles the season and leaves the figure to HoursInSeason; Over5000HoursOf puts an
 * option given above that figure, and HoursProblem reports a contradiction or a gap.
 * GiveScreenStartHours changes the inputs, so it has to run before the others are asked.
 */
#include "calc/OperatingHours.h"

#include "calc/OptionTable.h"
#include "engine/AnnualHeatLoss.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

std::string Quote(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string OptionText(OptionId id, bool flag) {
    const OptionRow& row = RowOf(id);
    return Quote(std::string(row.listCaption) + ": " + std::string(row.list.For(flag)));
}

// The hours option and the season given together: what each says.
std::string DisagreementText(bool over5000, bool heatingSeason, double hours) {
    return OptionText(OptionId::Hours, over5000) + " не согласуется с " +
           OptionText(OptionId::Season, heatingSeason) + ": " + DecimalText(hours, 0) +
           " ч в год";
}

constexpr std::string_view HoursUnknown =
    "Число часов работы в год неизвестно: укажите продолжительность отопительного периода "
    "или пункт строительства";

}  // namespace

WorkingHours HoursInSeason(Season season, std::optional<double> heatingHours,
                           const ClimateStation* site) {
    if (season == Season::YearRound) {
        return {HoursInYear, HoursSource::YearRound};
    }
    if (heatingHours) {
        return {*heatingHours, HoursSource::Given};
    }
    if (site != nullptr) {
        return {HeatingPeriodHours(site->days8), HoursSource::Site};
    }
    // Nothing is known here; the source is only a filler and must not be read without hours.
    return {std::nullopt, HoursSource::Given};
}

WorkingHours HoursOfInputs(const PipeInputs& inputs) {
    const std::optional<double> given = inputs.Given(InputId::HeatingHours);
    // An option without a season must not fall through to the year-round default, which would
    // claim 8760 h even for "up to 5000".
    if (!inputs.heatingSeason && inputs.over5000Hours) {
        return {given, HoursSource::Given};
    }
    const bool heating = inputs.heatingSeason.value_or(false);
    return HoursInSeason(heating ? Season::HeatingSeason : Season::YearRound, given, inputs.site);
}

// Exactly 5000 h still takes the lower table. A heating period of 208 days is 4992 h and stays
// below; 209 days are 5016 h and go over.
bool TakesOver5000Table(double hours) {
    return hours > UpperTableHours;
}

std::optional<bool> Over5000HoursOf(const PipeInputs& inputs) {
    if (inputs.over5000Hours) {
        return inputs.over5000Hours;
    }
    const WorkingHours h = HoursOfInputs(inputs);
    return h.hours ? std::optional(TakesOver5000Table(*h.hours)) : std::nullopt;
}

void GiveScreenStartHours(PipeInputs& inputs, int calcType) {
    // The hours of a heating period say nothing without the season.
    const bool told = inputs.over5000Hours || inputs.heatingSeason;
    if (IsCalcType(calcType) && IsReadBy(RowOf(OptionId::Hours), calcType) && !told) {
        inputs.over5000Hours = StartOptions(calcType).over5000Hours;
    }
}

std::optional<std::string> HoursProblem(const PipeInputs& inputs, int calculation) {
    if (!IsReadBy(RowOf(OptionId::Hours), calculation)) {
        return std::nullopt;
    }
    const WorkingHours h = HoursOfInputs(inputs);
    // With "over 5000" given, a heating season of 200 days makes 4800 h and is refused. Without a
    // season nothing is compared.
    if (inputs.over5000Hours && inputs.heatingSeason && h.hours &&
        TakesOver5000Table(*h.hours) != *inputs.over5000Hours) {
        return DisagreementText(*inputs.over5000Hours, *inputs.heatingSeason, *h.hours);
    }
    if (!Over5000HoursOf(inputs)) {
        return std::string(HoursUnknown);
    }
    return std::nullopt;
}

}  // namespace rezadiv
