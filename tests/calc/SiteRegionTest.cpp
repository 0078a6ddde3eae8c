/*
 * Follows the region that a construction site proposes. The tests start at the lookup from the
 * station, go on to the rule that a region given by the user comes first, and then to the options
 * the calculations read. The last ones hold the texts shown for it and compare the names in a CSV
 * table with the program's own list.
 */
#include "calc/SiteRegion.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/CalcTypes.h"
#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "support/CsvCells.h"

namespace rezadiv {
namespace {

// Gives null unless exactly one station bears the name, so an unknown or ambiguous name stops the
// test at its null check instead of testing some other station.
const ClimateStation* Station(std::string_view name) {
    const auto found = StationsNamed(name);
    return found.size() == 1 ? found.front() : nullptr;
}

TEST(SiteRegionTest, TheSiteProposesItsSubjectsRegion) {
    const struct {
        const char* site;
        std::optional<int> region;
    } cases[] = {
        {"Туруханск", 3},  // Красноярский
        {"Москва", 0},     // Московская
        {"Якутск", 4},     // Саха (Якутия)
        {"Уфа", 1},        // Башкортостан
    };
    for (const auto& c : cases) {
        const ClimateStation* site = Station(c.site);
        ASSERT_NE(site, nullptr) << c.site;
        EXPECT_EQ(SiteRegion(site), c.region) << c.site;
    }
    // No site gives no region at all, which differs from region 0, the one Moscow gets.
    EXPECT_EQ(SiteRegion(nullptr), std::nullopt);
}

TEST(SiteRegionTest, AGivenRegionWinsOverTheSite) {
    const ClimateStation* turukhansk = Station("Туруханск");
    ASSERT_NE(turukhansk, nullptr);
    // The rows try a given region, then the site's, then the fallback 2 passed below. The given 0
    // at Turukhansk must stay 0 and not turn into the site's 3; only with neither region nor site
    // does the 2 come out.
    const struct {
        std::optional<int> given;
        const ClimateStation* site;
        int region;
        bool fromSite;
    } cases[] = {
        {std::nullopt, turukhansk, 3, true}, {5, turukhansk, 5, false}, {0, turukhansk, 0, false},
        {std::nullopt, nullptr, 2, false},   {1, nullptr, 1, false},
    };
    for (const auto& c : cases) {
        // The -1 only labels a failure where no region was given; it is no region's number.
        EXPECT_EQ(RegionOrSite(c.given, c.site, 2), c.region) << c.given.value_or(-1);
        EXPECT_EQ(RegionFromSite(c.given, c.site), c.fromSite) << c.given.value_or(-1);
    }
}

// Every front end reads the options through OptionsOrStart, so the proposal
// reaches the tool, the page and the list rows at the project's site alike.
TEST(SiteRegionTest, TheOptionsOfAPipeTakeTheSitesRegion) {
    PipeInputs inputs;
    inputs.site = Station("Туруханск");
    EXPECT_EQ(OptionsOrStart(inputs, Calculation::AllCriteria).region, 3);
    EXPECT_EQ(OptionsOrStart(inputs, 1).region, 3);
    EXPECT_EQ(InputsForType(inputs, 1).options.region, 3);
    inputs.region = 5;
    EXPECT_EQ(OptionsOrStart(inputs, Calculation::AllCriteria).region, 5);
    // Both sources have to go: with the site still set, the reset alone would bring back its
    // region 3. Without either, the start value 0 remains.
    inputs.region.reset();
    inputs.site = nullptr;
    EXPECT_EQ(OptionsOrStart(inputs, 1).region, 0);
}

// The long and the short text mark a region from the site with different endings; a chosen region
// carries none.
TEST(SiteRegionTest, TheTextSaysWhenTheRegionCameFromTheSite) {
    EXPECT_EQ(RegionText(3, true), "Восточная Сибирь (по субъекту пункта строительства)");
    EXPECT_EQ(RegionText(3, false), "Восточная Сибирь");
    EXPECT_EQ(RegionText(5, false), "Районы Крайнего Севера");
    EXPECT_EQ(RegionShortText(0, true), "Европейские районы (по субъекту РФ)");
    EXPECT_EQ(RegionShortText(4, false), "Дальний Восток");
}

// The hint has three outcomes for the site's region 3: the same region names its subject, another
// one such as 5 is called the designer's choice with the site's proposal beside it, and no site
// gives empty text.
TEST(SiteRegionTest, TheHintLeavesTheFarNorthToTheDesigner) {
    const ClimateStation* turukhansk = Station("Туруханск");
    EXPECT_EQ(RegionHint(turukhansk, 3),
              "Район по субъекту пункта строительства (Красноярский).\n"
              "Районы Крайнего Севера и приравненные к ним местности по субъекту не определить: "
              "их выбирает проектировщик.");
    EXPECT_EQ(RegionHint(turukhansk, 5),
              "Район выбран проектировщиком; по субъекту пункта строительства (Красноярский) — "
              "Восточная Сибирь.\n"
              "Районы Крайнего Севера и приравненные к ним местности по субъекту не определить: "
              "их выбирает проектировщик.");
    EXPECT_EQ(RegionHint(nullptr, 0), "");
    EXPECT_EQ(SiteRegionNote(turukhansk),
              "Район по субъекту пункта строительства (Красноярский): Восточная Сибирь — для "
              "строк без своего района.\n"
              "Районы Крайнего Севера и приравненные к ним местности по субъекту не определить: "
              "их выбирает проектировщик.");
    EXPECT_EQ(SiteRegionNote(nullptr), "");
    const auto figure = SiteRegionFigure(turukhansk);
    ASSERT_TRUE(figure.has_value());
    EXPECT_EQ(figure->caption, "Район по субъекту");
    EXPECT_EQ(figure->value, "Восточная Сибирь");
    EXPECT_FALSE(SiteRegionFigure(nullptr).has_value());
}

// The names of the table kept with the program are the program's region
// list, item for item.
TEST(SiteRegionTest, TheTablesNamesAreTheRegionList) {
    const auto rows = testing::CsvRows(REZADIV_PROJECT_REGIONS_CSV);
    // Without this check an empty table would pass, since the loop would compare nothing.
    ASSERT_FALSE(rows.empty()) << REZADIV_PROJECT_REGIONS_CSV;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u) << row[0];
        const int region = std::stoi(row[1]);
        // The bounds are asserted before the number is used as an index, and a failure ends the
        // test there. The upper bound also keeps region 5, the Far North, out of the table, in
        // line with the hint that a subject cannot determine it.
        ASSERT_GE(region, 0) << row[0];
        ASSERT_LT(region, 5) << row[0];
        EXPECT_EQ(row[2], RegionItems[static_cast<std::size_t>(region)]) << row[0];
    }
}

}  // namespace
}  // namespace rezadiv
