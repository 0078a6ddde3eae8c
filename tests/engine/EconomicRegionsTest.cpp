#include "engine/EconomicRegions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ClimateStations.h"

namespace rezadiv {
namespace {

std::string Contents(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The table compiled into the engine is the project's table, row for row:
// subject and region index in the same order.
TEST(EconomicRegionsTest, HoldsEverySubjectOfTheProjectTable) {
    std::ifstream csv(REZADIV_PROJECT_REGIONS_CSV);
    ASSERT_TRUE(csv) << REZADIV_PROJECT_REGIONS_CSV;
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "subject,region_index,region");
    std::size_t row = 0;
    while (std::getline(csv, line)) {
        const std::size_t first = line.find(',');
        ASSERT_NE(first, std::string::npos) << line;
        ASSERT_LT(row, SubjectRegions().size()) << line;
        EXPECT_EQ(SubjectRegions()[row].subject, line.substr(0, first));
        EXPECT_EQ(SubjectRegions()[row].region, line[first + 1] - '0') << line;
        ++row;
    }
    EXPECT_EQ(row, SubjectRegions().size());
    EXPECT_EQ(row, 86u);
}

TEST(EconomicRegionsTest, ProjectTableIsTheSharedTable) {
    if (!std::filesystem::exists(REZADIV_SHARED_REGIONS_CSV)) {
        GTEST_SKIP() << "no " << REZADIV_SHARED_REGIONS_CSV << " on this machine";
    }
    const std::string shared = Contents(REZADIV_SHARED_REGIONS_CSV);
    ASSERT_FALSE(shared.empty());
    EXPECT_TRUE(Contents(REZADIV_PROJECT_REGIONS_CSV) == shared)
        << REZADIV_PROJECT_REGIONS_CSV << " differs from " << REZADIV_SHARED_REGIONS_CSV;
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
