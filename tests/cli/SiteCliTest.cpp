// The building site on the command line: --site, the air it gives a single
// type, and the stations that "sites" lists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/ToolRunner.h"

namespace rezadiv {
namespace {

using Json = nlohmann::json;
using testing::RunTool;

// One run of rezadiv-calc with what it must leave behind. The exit status chooses the stream that
// `out` is held against, so a case of status 2 gives a fragment of the error message, and one of
// status 0 gives the printed result down to its last newline.
struct SiteRunCase {
    const char* name;
    const char* arguments;
    // The status also selects the comparison: 2 searches standard error for `out`, and 0 compares
    // standard output with it.
    int status;
    const char* out;  // the whole standard output, or a part of standard error
};

class SiteRunTest : public ::testing::TestWithParam<SiteRunCase> {};

// Both kinds of outcome share this body: a result is compared as a whole, a refusal by a fragment.
// A change in the wording, the rounding or the line breaks of a result therefore fails its case
// here, even where the figures stay right.
TEST_P(SiteRunTest, TakesTheSitesFigureWhereItsTypeReadsIt) {
    const auto& c = GetParam();
    const auto result = RunTool(c.arguments);
    // Standard error is attached to the failure, since a run that stops unexpectedly says its
    // reason there and not in the output under comparison.
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.status == 2) {
        // A part is enough, because the message may carry more around it: "--batch takes" is only
        // the start of a longer sentence. Standard output is not looked at on this branch.
        EXPECT_NE(result.err.find(c.out), std::string::npos) << result.err;
    } else {
        // Equality and not a search: a line too many, such as an air temperature announced where
        // --air was given, fails as surely as a wrong figure. AnAirGivenWins relies on this, as
        // its site line ends after the edition.
        EXPECT_EQ(result.out, c.out);
    }
}

// Москва: mean of the year 5.9, of the heating period -1.7.
INSTANTIATE_TEST_SUITE_P(
    Runs, SiteRunTest,
    ::testing::Values(
        SiteRunCase{"TheNormsOutdoorsTakeTheMeanOfTheYear", "1 --site 282 --coolant 150", 0,
                    "Пункт строительства: Москва (Московская), СП 131.13330.2025; температура "
                    "воздуха 5,9 °C — средняя годовая температура воздуха\n"
                    "Толщина тепловой изоляции = 48,2 мм\n"
                    "Цилиндр 108×50 мм: условие выполняется\n"
                    "q = 55,5 Вт/м (норма 57,0), tпов = 8,8 °C\n"},
        SiteRunCase{"OnlyInTheHeatingPeriodItsMean",
                    "1 --site Москва --season heating-season --coolant 150", 0,
                    "Пункт строительства: Москва (Московская), СП 131.13330.2025; температура "
                    "воздуха −1,7 °C — средняя температура отопительного периода\n"
                    "Толщина тепловой изоляции = 51,8 мм\n"
                    "Цилиндр 108×60 мм: условие выполняется\n"
                    "q = 51,4 Вт/м (норма 57,0), tпов = 0,8 °C\n"},
        SiteRunCase{"AnAirGivenWins", "1 --site Москва --coolant 150 --air 5", 0,
                    "Пункт строительства: Москва (Московская), СП 131.13330.2025\n"
                    "Толщина тепловой изоляции = 48,6 мм\n"
                    "Цилиндр 108×50 мм: условие выполняется\n"
                    "q = 55,8 Вт/м (норма 57,0), tпов = 7,9 °C\n"},
        SiteRunCase{"IndoorsTheRoomsAir",
                    "3 --site москва --location indoors --coolant 150 --surface 45", 0,
                    "Пункт строительства: Москва (Московская), СП 131.13330.2025\n"
                    "Толщина тепловой изоляции = 14,8 мм\n"
                    "Цилиндр 108×20 мм: условие выполняется\n"
                    "tпов = 38,9 °C (задано 45,0 °C), q = 96,8 Вт/м\n"},
        // Туруханск lies in Красноярский край: Восточная Сибирь, outdoors 0,98
        // of the norm (57,0 · 0,98 = 55,86); the mean of its year is -5.8.
        SiteRunCase{"TheSitesSubjectGivesTheRegion", "1 --site Туруханск --coolant 150", 0,
                    "Пункт строительства: Туруханск (Красноярский), СП 131.13330.2025; "
                    "температура воздуха −5,8 °C — средняя годовая температура воздуха\n"
                    "Толщина тепловой изоляции = 55,4 мм\n"
                    "Цилиндр 108×60 мм: условие выполняется\n"
                    "q = 52,8 Вт/м (норма 55,9), tпов = -3,3 °C\n"},
        SiteRunCase{"ARegionGivenWinsOverTheSite", "1 --site Туруханск --coolant 150 --region 0", 0,
                    "Пункт строительства: Туруханск (Красноярский), СП 131.13330.2025; "
                    "температура воздуха −5,8 °C — средняя годовая температура воздуха\n"
                    "Толщина тепловой изоляции = 53,8 мм\n"
                    "Цилиндр 108×60 мм: условие выполняется\n"
                    "q = 52,8 Вт/м (норма 57,0), tпов = -3,3 °C\n"},
        SiteRunCase{"CondensationReadsNoSite", "2 --site Москва", 2,
                    "--site is not read by type 2 (types 1, 3, 4 and all read it)"},
        SiteRunCase{"NorDoesTheChannel", "5 --site 1", 2,
                    "--site is not read by type 5 (types 1, 3, 4 and all read it)"},
        SiteRunCase{"AnIdOfNoStation", "1 --site 552", 2,
                    "--site '552': no station has that id (1 to 551)"},
        SiteRunCase{"ANameOfNoStation", "4 --site Атлантида", 2,
                    "--site 'Атлантида' names no station (rezadiv-calc sites TEXT finds one)"},
        SiteRunCase{"APartOfOneNameOnly", "4 --site Жердев --diameter 57 --no-flow-hours 5", 0,
                    "Пункт строительства: Жердевка (Тамбовская), СП 131.13330.2025; температура "
                    "воздуха −25 °C — температура наиболее холодной пятидневки обеспеченностью "
                    "0,92\n"
                    "Толщина тепловой изоляции = 14,5 мм\n"
                    "Цилиндр 57×20 мм: условие выполняется\n"
                    "до замерзания без движения 6,3 ч (задано 5,0 ч)\n"},
        SiteRunCase{"NoSiteForABatch", "--batch - --site 1", 2, "--batch takes"},
        SiteRunCase{"TheStationsNamedSo", "sites Нижний", 0,
                    "id\tname\tsubject\tt_five_day_092\tyear_mean\tmean_8\twarmest_month_mean_max\n"
                    "309\tНижний Новгород\tНижегородская\t-26\t4,9\t-3,2\t25,2\n"
                    "444\tНижний Тагил\tСвердловская\t-33\t1,5\t-5,6\t23,7\n"},
        SiteRunCase{"SitesTakeNoInputs", "sites Москва --air 5", 2,
                    "sites takes a TEXT and --json only"}),
    [](const auto& info) { return info.param.name; });

// Type 4 with a site must say where its air came from, and type 5 without one must still write the
// same keys, as null, so that a reader of the JSON finds one shape for both.
TEST(SiteCli, JsonNamesTheSiteAndTheSourceOfTheAir) {
    const Json run = Json::parse(RunTool("4 --site 282 --diameter 57 --json").out);
    // The temperature of the coldest five days, which type 4 takes; the list of stations gives the
    // same -23 for id 282 as t_five_day_092. The norms of type 1 would take 5.9, the mean of the
    // year, from the same station.
    EXPECT_EQ(run["air_c"], -23.0);
    EXPECT_EQ(run["air_source"], "site");
    // The parentheses around the Json are needed: the preprocessor does not count braces as
    // grouping, so the commas inside would split the macro's arguments. The whole object is
    // compared, hence a key added to the site must be added here too.
    EXPECT_EQ(run["site"], (Json{{"id", 282},
                                 {"name", "Москва"},
                                 {"subject", "Московская"},
                                 {"edition", "СП 131.13330.2025"}}));
    // The object is const, and operator[] of a const nlohmann::json does not add a key that is
    // absent, so reading these three needs the tool to have written them.
    const Json channel = Json::parse(RunTool("5 --json").out);
    EXPECT_EQ(channel["air_c"], nullptr);
    EXPECT_EQ(channel["air_source"], nullptr);
    EXPECT_EQ(channel["site"], nullptr);
}

// By all criteria the norms take the region of the site's subject unless one
// is given; the regions of the Far North only when the designer says so.
TEST(SiteCli, AllCriteriaTakeTheRegionOfTheSitesSubject) {
    // Each run with the regional factor expected among the steps of the norms. The first two
    // differ only in --region, which must replace the 0.98 of the site's subject by 0.96; the last
    // has no site to take a region from and stays at 1.0.
    const struct {
        const char* arguments;
        double k;
    } cases[] = {
        {"all --site Туруханск --coolant 150 --diameter 108 --json", 0.98},
        {"all --site Туруханск --coolant 150 --diameter 108 --region 5 --json", 0.96},
        {"all --site Москва --coolant 150 --diameter 108 --json", 1.0},
        {"all --air 5 --coolant 150 --diameter 108 --json", 1.0},
    };
    // A failed ASSERT below leaves the whole test, so the cases after it are not run; a wrong
    // factor is only an EXPECT and lets the others go on.
    for (const auto& c : cases) {
        const auto result = RunTool(c.arguments);
        ASSERT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        // Copied out of the parsed document, which is a temporary and is gone at the end of this
        // statement. A reference to the element would not keep it alive.
        const Json norms = Json::parse(result.out)["criteria"][0];
        // The norms are read by their position, first among the criteria. If that order changes,
        // the test stops here and does not search the steps of another criterion.
        ASSERT_EQ(norms["type"], 1) << c.arguments;
        // No case expects 0, so a protocol in which the step is not found fails the comparison
        // below and cannot pass by chance, as a start value of 1.0 would let the last two cases
        // do.
        double k = 0.0;
        for (const Json& step : norms["steps"]) {
            // An iteration among the steps has neither.
            if (step.value("symbol", "") == "K_{р}" &&
                step.value("caption", "") == "Коэффициент, учитывающий район строительства") {
                // Symbol and caption must both match. The loop runs on after a match, so if
                // several steps matched, the last would count.
                k = step["value"].get<double>();
            }
        }
        // Compared without a tolerance: the factor has to come through the JSON as the very double
        // that the literal 0.98 gives.
        EXPECT_EQ(k, c.k) << c.arguments;
    }
}

// The count covers the whole list, while the figures are checked on one station, in full.
TEST(SiteCli, EveryStationIsListedOnceWithItsFiguresAsNumbers) {
    const auto result = RunTool("sites --json");
    ASSERT_EQ(result.status, 0);
    const Json stations = Json::parse(result.out);
    // This must stop the test on a shorter list, because the index 281 below is not checked by
    // operator[].
    ASSERT_EQ(stations.size(), 551u);
    // The list runs by id from 1, so id 282 stands at index 281. A figure written as a string,
    // like the "4,9" of the text table, would not equal the number here; -23 and -23.0 are equal,
    // since nlohmann::json compares integers and floating-point numbers by value.
    EXPECT_EQ(stations[281], (Json{{"id", 282},
                                   {"name", "Москва"},
                                   {"subject", "Московская"},
                                   {"t_five_day_092", -23.0},
                                   {"year_mean", 5.9},
                                   {"mean_8", -1.7},
                                   {"warmest_month_mean_max", 24.8}}));
}

}  // namespace
}  // namespace rezadiv
