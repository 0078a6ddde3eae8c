/*
 * Builds a hint that appears only when the season's hours and the chosen hours option lead to
 * different tables.
 */
#include "screen/SeasonHint.h"

#include "calc/OperatingHours.h"
#include "calc/OptionTable.h"
#include "text/NumberRules.h"

namespace rezadiv {

std::string SeasonHoursHint(const OptionChoices& options, const ClimateStation* site) {
    const WorkingHours season = HoursInSeason(SeasonOf(options), std::nullopt, site);
    // Unknown hours are ruled out first, since the second test dereferences them. An empty text
    // means no hint.
    if (!season.hours || TakesOver5000Table(*season.hours) == options.over5000Hours) {
        return {};
    }
    const OptionWords& hours = RowOf(OptionId::Hours).report;
    return std::string(RowOf(OptionId::Season).screen.For(options.heatingSeason)) + ": " +
           DecimalText(*season.hours, 0) + " ч в год, по нормам " +
           std::string(hours.For(TakesOver5000Table(*season.hours))) + "; выбрано " +
           std::string(hours.For(options.over5000Hours));
}

}  // namespace rezadiv
