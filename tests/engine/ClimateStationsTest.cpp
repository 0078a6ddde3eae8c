/*
 * Checks the built-in table of climate stations and the three ways into it: by number, by part of
 * a name and by place. The table is first compared with the project's CSV, so the later tests can
 * rely on its contents. The lookups hand back pointers to stations, with null for no match, and
 * several tests compare those addresses with entries of ClimateStations(); a lookup that returned
 * copies would fail them.
 */
#include "engine/ClimateStations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/CsvCells.h"

namespace rezadiv {
namespace {

using testing::Cells;
using testing::Number;

// The table compiled into the engine holds every station of the project's
// table, figure for figure.
TEST(ClimateStationsTest, HoldsEveryStationOfTheProjectTable) {
    // The path is a macro supplied by the build. If the file does not open, the test ends here and
    // prints the path.
    std::ifstream csv(REZADIV_PROJECT_STATIONS_CSV);
    ASSERT_TRUE(csv) << REZADIV_PROJECT_STATIONS_CSV;
    std::string line;
    std::getline(csv, line);  // the header
    std::size_t rows = 0;
    while (std::getline(csv, line)) {
        const std::vector<std::string> cells = Cells(line);
        // Fourteen cells are the number, the name, the subject and eleven figures. The assertion
        // keeps cells[3 + i] below within the row, since i reaches 10 and the last index is 13.
        ASSERT_EQ(cells.size(), 14u) << line;
        const ClimateStation* station = FindStation(std::stoll(cells[0]));
        ASSERT_NE(station, nullptr) << line;
        EXPECT_EQ(station->name, cells[1]);
        EXPECT_EQ(station->subject, cells[2]);
        // The order here is the order of the CSV columns from the fourth on; swapping two entries
        // would compare a figure with its neighbour's column.
        const double figures[] = {
            station->latitude,       station->longitude,  station->fiveDayTemp098,
            station->fiveDayTemp092, station->days8,      station->meanTemp8,
            station->days10,         station->meanTemp10, station->warmestMonthMeanMax,
            station->julyMean,       station->yearMean};
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            // Compared without a tolerance: the compiled figure and the parsed text have to give
            // the same double.
            EXPECT_EQ(figures[i], Number(cells[3 + i])) << line << ", column " << 3 + i;
        }
        ++rows;
    }
    // The loop finds rows that the engine lacks; the count finds stations that the engine has
    // beyond the CSV.
    EXPECT_EQ(rows, ClimateStations().size());
}

// The project's table is the climatology table kept beside the project, byte
// for byte, wherever that one is at hand.
TEST(ClimateStationsTest, ProjectTableIsTheSharedTable) {
    testing::ExpectCopyOfSharedFile(REZADIV_PROJECT_STATIONS_CSV, REZADIV_SHARED_STATIONS_CSV);
}

TEST(ClimateStationsTest, FindsAStationByItsNumber) {
    EXPECT_EQ(ClimateStations().size(), 551u);
    const ClimateStation* maykop = FindStation(1);
    ASSERT_NE(maykop, nullptr);
    EXPECT_EQ(maykop->name, "Майкоп");
    EXPECT_EQ(maykop->subject, "Адыгея");
    EXPECT_EQ(maykop->fiveDayTemp092, -15.0);
    EXPECT_EQ(maykop->days8, 143.0);
    EXPECT_EQ(FindStation(161)->name, "Лопатка, мыс");
    // 0 and 552 lie just outside the numbering of the 551 stations and must give null, not a
    // neighbour.
    EXPECT_EQ(FindStation(0), nullptr);
    EXPECT_EQ(FindStation(552), nullptr);
}

// The ids are listed in the order the search must return them, so a case checks the ranking as
// well as the matches.
struct SearchCase {
    const char* name;
    const char* query;
    std::size_t limit;
    std::vector<int> ids;
};

class StationSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(StationSearchTest, FindsNamesHoldingTheQuery) {
    std::vector<int> ids;
    for (const ClimateStation* station : SearchStations(GetParam().query, GetParam().limit)) {
        ids.push_back(station->id);
    }
    EXPECT_EQ(ids, GetParam().ids);
}

// Case does not matter, and ё counts as е. An exact name goes ahead of a lower number: "охотск"
// gives 503 before 405. Where several names match equally well, as with "мыс", the numbers ascend.
// An empty query finds nothing, although an empty string is contained in any name.
INSTANTIATE_TEST_SUITE_P(Queries, StationSearchTest,
                         ::testing::Values(SearchCase{"LowerCase", "майкоп", 10, {1}},
                                           SearchCase{"UpperCase", "МАЙКОП", 10, {1}},
                                           SearchCase{"YoIsYe", "бЁрез", 10, {339, 513}},
                                           SearchCase{"InsideAName", "мыс", 10, {161, 455, 542}},
                                           SearchCase{"StartFirst", "кострома", 10, {210}},
                                           SearchCase{"ExactNameFirst", "охотск", 10, {503, 405}},
                                           SearchCase{"SameNames", "Октябрьское", 10, {518, 529}},
                                           SearchCase{"AtMostTheLimit", "ома", 2, {184, 210}},
                                           SearchCase{"EmptyFindsNone", "", 10, {}},
                                           SearchCase{"Unknown", "Атлантида", 10, {}}),
                         [](const auto& info) { return info.param.name; });

// A name typed in full finds its station even in a list as short as the
// stations of that very name (two are called "Октябрьское").
TEST(ClimateStationsTest, EveryStationIsFoundByItsName) {
    for (const ClimateStation& station : ClimateStations()) {
        std::size_t sameName = 0;
        for (const ClimateStation& other : ClimateStations()) {
            // The station counts itself, so the limit is at least 1; for "Октябрьское" it is 2.
            sameName += other.name == station.name ? 1 : 0;
        }
        const std::vector<const ClimateStation*> found = SearchStations(station.name, sameName);
        // std::find compares pointers here, so a namesake does not pass for the station itself.
        EXPECT_NE(std::find(found.begin(), found.end(), &station), found.end())
            << station.id << " " << station.name;
    }
}

// This also requires that no two stations share their coordinates, since one of the two would then
// come back for both.
TEST(ClimateStationsTest, EveryStationIsNearestToItsOwnPlace) {
    for (const ClimateStation& station : ClimateStations()) {
        EXPECT_EQ(NearestStation(station.latitude, station.longitude), &station)
            << station.id << " " << station.name;
    }
}

struct PlaceCase {
    const char* name;
    double latitude;
    double longitude;
    int id;  // 0: no station
};

class NearestStationTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(NearestStationTest, FindsTheStationNearestToAPlace) {
    const ClimateStation* station = NearestStation(GetParam().latitude, GetParam().longitude);
    // Null is turned into 0, which is free for this use because no station has that number.
    EXPECT_EQ(station ? station->id : 0, GetParam().id);
}

// Ordered comparisons with NaN are false, so a range check that asks whether the latitude is above
// 90 or below −90 would let it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Across the date line, 179.9° to 179.1° west is a step of 1.0°, while Анадырь is 2.4° away. The
// bounds 90 and 180 belong to the ranges; half a degree beyond them gives no station.
INSTANTIATE_TEST_SUITE_P(
    Places, NearestStationTest,
    ::testing::Values(PlaceCase{"RedSquareIsMoscow", 55.7539, 37.6208, 282},
                      PlaceCase{"Vladivostok", 43.1, 131.9, 349},
                      // Эгвекинот lies at 179.1° west, 57 km off; Анадырь at
                      // 177.5° east only looks nearer by the numbers.
                      PlaceCase{"AcrossTheDateLine", 66.0, 179.9, 540},
                      PlaceCase{"NorthPole", 90.0, 0.0, 230},
                      // The ends of both ranges: the southernmost station.
                      PlaceCase{"SouthPoleAt180West", -90.0, -180.0, 89},
                      PlaceCase{"LatitudeBeyondAPole", 90.5, 0.0, 0},
                      PlaceCase{"LongitudeBeyond180", 55.0, 180.5, 0},
                      PlaceCase{"NotANumber", NaN, 37.6, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
