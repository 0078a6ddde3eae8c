/*
 * Holds the compiled steel pipe table to the project's CSV file and that file to the shared copy,
 * then tests the lookups that read the table. The table counts in millimetres while the lookups
 * take metres, so 0.377 asks for the 377 mm pipe. NominalBoreOf and FindSteelPipe are checked side
 * by side on the same diameters, and PipesAround gives the neighbours of a diameter that no pipe
 * has.
 */
#include "engine/SteelPipeBores.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/CsvCells.h"

namespace rezadiv {
namespace {

using testing::CsvRows;
using testing::Number;

const std::string ProjectBores = std::string(REZADIV_PROJECT_NORMS_DIR) + "/steel-pipe-bores.csv";
const std::string SharedBores = std::string(REZADIV_SHARED_NORMS_DIR) + "/steel-pipe-bores.csv";

// The table compiled into the engine is the project's table, row for row.
TEST(SteelPipeBoresTest, HoldsEveryPipeOfTheProjectTable) {
    const auto rows = CsvRows(ProjectBores);
    ASSERT_EQ(rows.size(), 47u) << ProjectBores;
    // The loop below indexes both tables with the same i, so a difference in length has to end the
    // test first.
    ASSERT_EQ(SteelPipeBores().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The doubles are compared without a tolerance, so a rounded figure or two swapped rows
        // fail here.
        EXPECT_EQ(SteelPipeBores()[i].outerMm, Number(rows[i][0])) << i;
        EXPECT_EQ(SteelPipeBores()[i].boreMm, Number(rows[i][1])) << i;
    }
}

TEST(SteelPipeBoresTest, ProjectTableIsTheSharedTable) {
    testing::ExpectCopyOfSharedFile(ProjectBores, SharedBores);
}

struct BoreCase {
    const char* name;
    double outerM;
    double boreM;  // NonStandardBore for a diameter that no pipe has
};

class NominalBoreCaseTest : public ::testing::TestWithParam<BoreCase> {};

TEST_P(NominalBoreCaseTest, MapsAnOuterDiameterToItsBore) {
    const auto& c = GetParam();
    EXPECT_EQ(NominalBoreOf(c.outerM), c.boreM);
    // A pipe must be found exactly when a bore is given, which keeps the two lookups in step.
    EXPECT_EQ(FindSteelPipe(c.outerM).has_value(), c.boreM != NonStandardBore);
}

// The limit is 1 mm: 168.9 mm is 0.1 mm from the 169 mm pipe and takes bore 0.15, while 100.9 mm
// is 1.1 mm short of 102 and has none.
INSTANTIATE_TEST_SUITE_P(
    Pipes, NominalBoreCaseTest,
    ::testing::Values(
        BoreCase{"SeamlessOf168IsDn150", 0.168, 0.15}, BoreCase{"SeamlessOf32IsDn25", 0.032, 0.025},
        BoreCase{"WaterAndGasOf21_3IsDn15", 0.0213, 0.015},
        BoreCase{"WaterAndGasOf88_5IsDn80", 0.0885, 0.08}, BoreCase{"Of377IsDn350", 0.377, 0.35},
        BoreCase{"Of530IsDn500", 0.53, 0.5}, BoreCase{"Of1020IsDn1000", 1.02, 1.0},
        BoreCase{"Of1220IsDn1200", 1.22, 1.2}, BoreCase{"Of1420IsDn1400", 1.42, 1.4},
        BoreCase{"WithinOneMillimetre", 0.1689, 0.15},
        BoreCase{"MoreThanOneMillimetreOff", 0.1009, NonStandardBore},
        BoreCase{"Of100IsNoPipe", 0.1, NonStandardBore},
        BoreCase{"AboveTheLargest", 1.5, NonStandardBore}, BoreCase{"Zero", 0.0, NonStandardBore},
        BoreCase{"Negative", -0.108, NonStandardBore}),
    [](const auto& info) { return info.param.name; });

// Of two pipes within 1 mm of the diameter, the nearer one is taken.
TEST(SteelPipeBoresTest, TakesTheNearerOfTwoPipes) {
    // 42.2 mm is 0.1 mm from 42.3 and 0.2 mm from 42.0; at 42.1 mm the distances change places.
    // 168.6 mm is 0.4 mm from 169.
    EXPECT_EQ(FindSteelPipe(0.0422)->outerMm, 42.3);
    EXPECT_EQ(FindSteelPipe(0.0421)->outerMm, 42.0);
    EXPECT_EQ(FindSteelPipe(0.1686)->outerMm, 169.0);
}

struct AroundCase {
    const char* name;
    double outerM;
    std::optional<double> belowMm;
    std::optional<double> aboveMm;
};

class PipesAroundTest : public ::testing::TestWithParam<AroundCase> {};

TEST_P(PipesAroundTest, NamesThePipesOnEitherSide) {
    const auto& c = GetParam();
    const NeighbouringPipes around = PipesAround(c.outerM);
    // The neighbours are compared by outer diameter, and a side without a pipe becomes nullopt so
    // that it can be matched too.
    EXPECT_EQ(around.below ? std::optional(around.below->outerMm) : std::nullopt, c.belowMm);
    EXPECT_EQ(around.above ? std::optional(around.above->outerMm) : std::nullopt, c.aboveMm);
}

INSTANTIATE_TEST_SUITE_P(Diameters, PipesAroundTest,
                         ::testing::Values(AroundCase{"Of100", 0.1, 89.0, 102.0},
                                           AroundCase{"Of1100", 1.1, 1020.0, 1220.0},
                                           AroundCase{"BelowTheSmallest", 0.01, std::nullopt, 15.0},
                                           AroundCase{"AboveTheLargest", 1.5, 1420.0,
                                                      std::nullopt}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
