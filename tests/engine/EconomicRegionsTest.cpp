#include "engine/EconomicRegions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClimateStations.h"
#include "support/CsvCells.h"

namespace rezadiv {
namespace {

using testing::CsvRows;

// The table compiled into the engine is the project's table, row for row:
// subject and region index in the same order.
TEST(EconomicRegionsTest, HoldsEverySubjectOfTheProjectTable) {
    const auto rows = CsvRows(REZADIV_PROJECT_REGIONS_CSV);
    ASSERT_EQ(rows.size(), 86u) << REZADIV_PROJECT_REGIONS_CSV;
    ASSERT_EQ(SubjectRegions().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 3u) << i;
        EXPECT_EQ(SubjectRegions()[i].subject, rows[i][0]);
        EXPECT_EQ(SubjectRegions()[i].region, std::stoi(rows[i][1])) << rows[i][0];
    }
}

TEST(EconomicRegionsTest, ProjectTableIsTheSharedTable) {
    testing::ExpectCopyOfSharedFile(REZADIV_PROJECT_REGIONS_CSV, REZADIV_SHARED_REGIONS_CSV);
}

// A site can propose a region only when its subject is in the table.
TEST(EconomicRegionsTest, EveryStationsSubjectHasARegion) {
    for (const ClimateStation& station : ClimateStations()) {
        EXPECT_TRUE(RegionOfSubject(station.subject).has_value())
            << station.id << " " << station.name << " (" << station.subject << ")";
    }
}

TEST(EconomicRegionsTest, RegionOfSubject) {
    const struct {
        std::string_view subject;
        std::optional<int> region;
    } cases[] = {
        {"Московская", 0}, {"Башкортостан", 1},  {"Новосибирская", 2},         {"Красноярский", 3},
        {"Приморский", 4}, {"Саха (Якутия)", 4}, {"Красноярск", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegionOfSubject(c.subject), c.region) << c.subject;
    }
}

// The regions of the Far North are districts, never a whole subject.
TEST(EconomicRegionsTest, NoSubjectIsOfTheFarNorth) {
    for (const SubjectRegion& subject : SubjectRegions()) {
        EXPECT_GE(subject.region, 0) << subject.subject;
        EXPECT_LE(subject.region, 4) << subject.subject;
    }
}

}  // namespace
}  // namespace rezadiv
