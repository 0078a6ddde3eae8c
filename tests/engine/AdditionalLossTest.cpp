/*
 * Checks the compiled table of additional loss factors against its CSV source and then the lookup
 * that picks a factor by laying and bore. The project's CSV is compared with the table row by row
 * and in order, and byte by byte with the shared copy where that copy exists. A change of a factor
 * therefore has to be made in the CSV and in the compiled table together.
 */
#include "engine/AdditionalLoss.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

// std::getline yields no cell after a final comma, so the empty last cell is added by hand: "a,5,"
// gives "a", "5" and "". Quoted cells are not handled.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

// std::from_chars ignores the locale, so the decimal point is read the same everywhere. Text that
// is no number leaves 0.
double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The project's copy of the table and the one kept beside the project.
const std::string ProjectTable = std::string(REZADIV_PROJECT_NORMS_DIR) + "/additional-loss-k.csv";
const std::string SharedTable = std::string(REZADIV_SHARED_NORMS_DIR) + "/additional-loss-k.csv";

// Binary mode keeps the line ends as they are, so the copies are compared byte for byte. A file
// that can't be opened gives an empty string.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The compiled table holds the project's CSV row for row: the laying's
// words, the range of bores (an empty upper bound: none) and K.
TEST(AdditionalLossTest, HoldsEveryRowOfTheProjectTable) {
    std::ifstream csv(ProjectTable);
    ASSERT_TRUE(csv) << ProjectTable;
    // Indexed by the numeric value of Supports, so the order here must follow that of the
    // enumerators.
    const char* const layings[] = {"steel pipe on movable supports", "steel pipe on hangers",
                                   "non-metal pipe on movable or hanging supports",
                                   "channel-less laying"};
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "laying,dn_from_mm,dn_below_mm,k");
    std::size_t rows = 0;
    while (std::getline(csv, line)) {
        const std::vector<std::string> cells = Cells(line);
        ASSERT_EQ(cells.size(), 4u) << line;
        // Stops before the index runs past the table when the CSV has more rows. The count after
        // the loop catches a CSV with fewer.
        ASSERT_LT(rows, AdditionalLossRows.size()) << line;
        const AdditionalLossRow& row = AdditionalLossRows[rows];
        EXPECT_EQ(cells[0], layings[static_cast<int>(row.supports)]) << line;
        EXPECT_EQ(row.boreFromMm, Number(cells[1])) << line;
        // The table stores a missing upper bound as 0.
        EXPECT_EQ(row.boreBelowMm, cells[2].empty() ? 0.0 : Number(cells[2])) << line;
        EXPECT_EQ(row.k, Number(cells[3])) << line;
        ++rows;
    }
    EXPECT_EQ(rows, AdditionalLossRows.size());
}

TEST(AdditionalLossTest, ProjectTableIsTheSharedTable) {
    if (!std::filesystem::exists(SharedTable)) {
        GTEST_SKIP() << "no " << SharedTable << " on this machine";
    }
    const std::string shared = Contents(SharedTable);
    // Without this, two unreadable files would compare as equal.
    ASSERT_FALSE(shared.empty());
    // Compared inside EXPECT_TRUE so that a failure names the two paths instead of printing both
    // files.
    EXPECT_TRUE(Contents(ProjectTable) == shared)
        << ProjectTable << " differs from " << SharedTable;
}

struct FactorCase {
    Supports supports;
    double boreMm;
    double k;
};

// Steel on movable supports changes at DN 150, which belongs to the larger
// bores; the other layings have one K for every bore.
TEST(AdditionalLossTest, GivesKByLayingAndBore) {
    const FactorCase cases[] = {
        {Supports::Movable, 15.0, 1.2},      {Supports::Movable, 125.0, 1.2},
        {Supports::Movable, 150.0, 1.15},    {Supports::Movable, 1400.0, 1.15},
        {Supports::Hangers, 15.0, 1.05},     {Supports::Hangers, 300.0, 1.05},
        {Supports::NonMetal, 100.0, 1.7},    {Supports::ChannelLess, 50.0, 1.15},
        {Supports::ChannelLess, 500.0, 1.15},
    };
    for (const FactorCase& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so one run reports every wrong pair of
        // laying and bore.
        EXPECT_EQ(AdditionalLossFactor(c.supports, c.boreMm), c.k)
            << static_cast<int>(c.supports) << " DN " << c.boreMm;
    }
}

}  // namespace
}  // namespace rezadiv
