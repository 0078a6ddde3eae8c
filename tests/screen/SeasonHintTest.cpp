/*
 * Checks the hint that compares the hours a pipe works in a year with the chosen side of the
 * 5000-hour limit. The hours follow from the season option: the whole year, or the heating period
 * of the site. Each case sets the two options and a site, and expects the full text.
 */
#include "screen/SeasonHint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rezadiv {
namespace {

struct HintCase {
    const char* name;
    bool heatingSeason;
    bool over5000Hours;
    std::optional<int> site;
    const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class SeasonHintTest : public ::testing::TestWithParam<HintCase> {};

// Days times 24 decide: 202 * 24 = 4848 is within 5000, so `over5000Hours` true disagrees at
// station 282; 249 * 24 = 5976 is over, so false disagrees at 424.
TEST_P(SeasonHintTest, NamesTheTableOfTheSeasonWhereTheOptionDisagrees) {
    const HintCase& c = GetParam();
    OptionChoices options;
    options.heatingSeason = c.heatingSeason;
    options.over5000Hours = c.over5000Hours;
    // Null when the case names no site; the year-round cases need none, since 365 * 24 = 8760 h
    // holds anywhere.
    const ClimateStation* site = c.site ? FindStation(*c.site) : nullptr;
    EXPECT_EQ(SeasonHoursHint(options, site), c.hint);
}

// Москва: 202 days of the heating period, 4848 h; Якутск 249 days, 5976 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonHintTest,
    ::testing::Values(
        HintCase{"TheStartScreenAllYear", false, false, std::nullopt,
                 "Работает круглый год: 8760 ч в год, по нормам свыше 5000 часов; выбрано не "
                 "более 5000 часов"},
        HintCase{"AllYearOver5000Agrees", false, true, std::nullopt, ""},
        HintCase{"HeatingPeriodWithoutASiteIsNotKnown", true, true, std::nullopt, ""},
        HintCase{"HeatingPeriodAtMoscow", true, true, 282,
                 "Работает в отопительный период: 4848 ч в год, по нормам не более 5000 часов; "
                 "выбрано свыше 5000 часов"},
        HintCase{"HeatingPeriodAtYakutsk", true, false, 424,
                 "Работает в отопительный период: 5976 ч в год, по нормам свыше 5000 часов; "
                 "выбрано не более 5000 часов"},
        HintCase{"HeatingPeriodAtMoscowAgrees", true, false, 282, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
