#include "engine/ClimateStations.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

// The cells of one CSV line; a cell in double quotes may hold a comma.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The table compiled into the engine holds every station of the code's
// table, kept outside the project, figure for figure.
TEST(ClimateStationsTest, HoldsEveryStationOfTheClimatologyTable) {
    std::ifstream csv(REZADIV_STATIONS_CSV);
    ASSERT_TRUE(csv) << REZADIV_STATIONS_CSV;
    std::string line;
    std::getline(csv, line);  // the header
    std::size_t rows = 0;
    while (std::getline(csv, line)) {
        const std::vector<std::string> cells = Cells(line);
        ASSERT_EQ(cells.size(), 14u) << line;
        const ClimateStation* station = FindStation(std::stoll(cells[0]));
        ASSERT_NE(station, nullptr) << line;
        EXPECT_EQ(station->name, cells[1]);
        EXPECT_EQ(station->subject, cells[2]);
        const double figures[] = {
            station->latitude,       station->longitude,  station->fiveDayTemp098,
            station->fiveDayTemp092, station->days8,      station->meanTemp8,
            station->days10,         station->meanTemp10, station->warmestMonthMeanMax,
            station->julyMean,       station->yearMean};
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            EXPECT_EQ(figures[i], Number(cells[3 + i])) << line << ", column " << 3 + i;
        }
        ++rows;
    }
    EXPECT_EQ(rows, ClimateStations().size());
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
    EXPECT_EQ(FindStation(0), nullptr);
    EXPECT_EQ(FindStation(552), nullptr);
}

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

INSTANTIATE_TEST_SUITE_P(Queries, StationSearchTest,
                         ::testing::Values(SearchCase{"LowerCase", "майкоп", 10, {1}},
                                           SearchCase{"UpperCase", "МАЙКОП", 10, {1}},
                                           SearchCase{"YoIsYe", "бЁрез", 10, {339, 513}},
                                           SearchCase{"InsideAName", "мыс", 10, {161, 455, 542}},
                                           SearchCase{"StartFirst", "кострома", 10, {210}},
                                           SearchCase{"AtMostTheLimit", "ома", 2, {184, 210}},
                                           SearchCase{"EmptyFindsNone", "", 10, {}},
                                           SearchCase{"Unknown", "Атлантида", 10, {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
