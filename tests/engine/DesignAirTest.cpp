/*
 * Checks which air temperature a criterion is calculated with, and which source is reported for
 * it. Rows of a case table go through one parameterised test that builds the engine's inputs and
 * compares value and source together. The rows fix an order: air given for the criterion, then a
 * climate figure of the site if the pipe is outdoors and the criterion uses climate, then the
 * pipe's own air, then the start value. Two plain tests pin the station ids and the climate figure
 * chosen for a criterion and season.
 */
#include "engine/DesignAir.h"

#include <gtest/gtest.h>

#include <optional>

namespace rezadiv {
namespace {

constexpr int Moscow = 282;
constexpr int Yakutsk = 424;

// Ties the two ids to their towns, so that a renumbered station table fails here by name and not
// just as unexplained temperatures in the cases below.
TEST(DesignAirTest, StationsOfTheCasesBelow) {
    EXPECT_EQ(FindStation(Moscow)->name, "Москва");
    EXPECT_EQ(FindStation(Yakutsk)->name, "Якутск");
}

struct AirCase {
    const char* name;
    Criterion criterion;
    std::optional<double> given;
    int site;  // station id, 0 for none
    bool indoors;
    Season season;
    std::optional<double> pipeAir;
    double pipeAirStart;
    DesignAir expected;
};

class DesignAirTest : public ::testing::TestWithParam<AirCase> {};

TEST_P(DesignAirTest, TakesTheFirstAirThatApplies) {
    const AirCase& c = GetParam();
    // The braces fill the inputs by position, so this order has to follow the members of
    // DesignAirInputs. Site 0 skips the lookup and passes a null station.
    const DesignAirInputs inputs{c.given,   c.site ? FindStation(c.site) : nullptr,
                                 c.indoors, c.season,
                                 c.pipeAir, c.pipeAirStart};
    const DesignAir air = DesignAirFor(c.criterion, inputs);
    // Compared exactly, since each expected value is a climate figure or one of the inputs passed
    // on without arithmetic.
    EXPECT_EQ(air.value, c.expected.value);
    EXPECT_EQ(air.source, c.expected.source);
}

constexpr auto Norms = Criterion::Norms;
constexpr auto Surface = Criterion::SurfaceTemp;
constexpr auto Condensation = Criterion::Condensation;
constexpr auto Freezing = Criterion::Freezing;
constexpr auto Channel = Criterion::Channel;
constexpr auto Year = Season::YearRound;
constexpr auto Heating = Season::HeatingSeason;
constexpr bool Outdoors = false;
constexpr bool Indoors = true;
constexpr auto Given = AirSource::Given;
constexpr auto Site = AirSource::Site;
// Covers both last resorts: the pipe's own air and the start value report the same source, so the
// cases give them different values to tell them apart.
constexpr auto Start = AirSource::Start;
// Typed as nullopt_t so that one name can leave both the given air and the pipe's air empty.
constexpr std::nullopt_t None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Criteria, DesignAirTest,
    ::testing::Values(
        // Москва: mean of the year 5.9, of the heating period -1.7, mean
        // maximum of the warmest month 24.8, coldest five days (0.92) -23.
        AirCase{"NormsMoscowYearRound", Norms, None, Moscow, Outdoors, Year, None, 5.0, {5.9, Site}},
        AirCase{"NormsMoscowHeatingSeason", Norms, None, Moscow, Outdoors, Heating, None, 5.0,
                {-1.7, Site}},
        AirCase{"SurfaceMoscow", Surface, None, Moscow, Outdoors, Year, None, 5.0, {24.8, Site}},
        AirCase{"SurfaceMoscowHeatingSeason", Surface, None, Moscow, Outdoors, Heating, None, 5.0,
                {24.8, Site}},
        AirCase{"FreezingMoscow", Freezing, None, Moscow, Outdoors, Heating, -10.0, 5.0,
                {-23.0, Site}},
        // Якутск: -8.6, -19.9, 25.7, -51.
        AirCase{"NormsYakutskYearRound", Norms, None, Yakutsk, Outdoors, Year, None, 5.0,
                {-8.6, Site}},
        AirCase{"NormsYakutskHeatingSeason", Norms, None, Yakutsk, Outdoors, Heating, None, 5.0,
                {-19.9, Site}},
        AirCase{"SurfaceYakutsk", Surface, None, Yakutsk, Outdoors, Year, None, 5.0, {25.7, Site}},
        AirCase{"FreezingYakutsk", Freezing, None, Yakutsk, Outdoors, Year, None, 5.0,
                {-51.0, Site}},
        // The air given for the criterion comes before the site, 0 too.
        AirCase{"GivenBeforeSite", Norms, 3.0, Moscow, Outdoors, Year, -10.0, 5.0, {3.0, Given}},
        AirCase{"GivenZero", Freezing, 0.0, Yakutsk, Outdoors, Year, None, 5.0, {0.0, Given}},
        AirCase{"GivenIndoors", Condensation, 22.0, 0, Indoors, Year, 18.0, 20.0, {22.0, Given}},
        // The site before the pipe's own air, outdoors only.
        AirCase{"SiteBeforeThePipesAir", Norms, None, Yakutsk, Outdoors, Year, 10.0, 5.0,
                {-8.6, Site}},
        AirCase{"IndoorsTheRoomsAir", Norms, None, Moscow, Indoors, Year, 18.0, 20.0,
                {18.0, Start}},
        AirCase{"IndoorsTheStartValue", Freezing, None, Moscow, Indoors, Year, None, 20.0,
                {20.0, Start}},
        // Condensation and the channel never take the outdoor climate.
        AirCase{"CondensationIgnoresTheSite", Condensation, None, Moscow, Outdoors, Year, 12.0,
                20.0, {12.0, Start}},
        AirCase{"ChannelIgnoresTheSite", Channel, None, Moscow, Outdoors, Year, None, 40.0,
                {40.0, Start}},
        AirCase{"NoSiteThePipesAir", Surface, None, 0, Outdoors, Year, -5.0, 20.0, {-5.0, Start}},
        AirCase{"NoSiteTheStartValue", Norms, None, 0, Outdoors, Year, None, 5.0, {5.0, Start}}),
    [](const auto& info) { return info.param.name; });

// The season changes the figure for the norms, while the surface criterion keeps the warmest month
// even in the heating season.
TEST(DesignAirTest, NamesTheFigureOfTheSite) {
    EXPECT_EQ(SiteFigure(Norms, Year), SiteFigureId::YearMean);
    EXPECT_EQ(SiteFigure(Norms, Heating), SiteFigureId::HeatingPeriodMean);
    EXPECT_EQ(SiteFigure(Surface, Heating), SiteFigureId::WarmestMonthMeanMax);
    EXPECT_EQ(SiteFigure(Freezing, Year), SiteFigureId::FiveDayTemp092);
    EXPECT_EQ(SiteFigure(Condensation, Year), std::nullopt);
    EXPECT_EQ(SiteFigure(Channel, Heating), std::nullopt);
    // Even with a valid station the result is empty, not zero, which would read as air at 0 °C.
    EXPECT_EQ(SiteAir(Condensation, *FindStation(Moscow), Year), std::nullopt);
}

}  // namespace
}  // namespace rezadiv
