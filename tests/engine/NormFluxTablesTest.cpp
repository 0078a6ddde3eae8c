/*
 * Checks the four compiled heat-flux norm tables against the project's CSV of norms and against
 * the arrays of earlier figures kept below. Figures are looked up through CellAt, which goes by
 * the bore and medium keys, so a row may move without upsetting those tests; a separate test pins
 * the row order and the last medium. Figures are compared exactly, since they are table entries
 * and not results of a calculation. The halfway cases sample the DN 1200 row, whose figures are
 * means of its neighbours.
 */
#include "engine/NormFluxTables.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>

#include "support/CsvCells.h"

namespace rezadiv {
namespace {

using testing::CsvRows;
using testing::Number;

const std::string ProjectNorms = std::string(REZADIV_PROJECT_NORMS_DIR) + "/heat-flux-norms.csv";
const std::string SharedNorms = std::string(REZADIV_SHARED_NORMS_DIR) + "/heat-flux-norms.csv";

// The program's tables as they stood before they were compiled from the
// code's: DN 15 to 300, media up to 300 °C.
// clang-format off
constexpr std::array<double, 16 * 8> PresentOutdoorOver5000{
    0.0,   20.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0,
    0.015,  4.0,  9.0,  17.0,  25.0,  35.0,  45.0,  56.0,
    0.02,   4.0, 10.0,  19.0,  28.0,  39.0,  50.0,  62.0,
    0.025,  5.0, 11.0,  20.0,  31.0,  42.0,  54.0,  67.0,
    0.032,  5.0, 11.5,  21.4,  32.9,  44.3,  56.8,  70.7,
    0.04,   5.0, 12.0,  23.0,  35.0,  47.0,  60.0,  75.0,
    0.05,   6.0, 14.0,  26.0,  38.0,  51.0,  66.0,  81.0,
    0.065,  7.0, 16.0,  29.0,  43.0,  58.0,  74.0,  90.0,
    0.08,   8.0, 17.0,  31.0,  46.0,  62.0,  78.0,  96.0,
    0.1,    9.0, 19.0,  34.0,  50.0,  67.0,  85.0, 104.0,
    0.125, 10.0, 21.0,  38.0,  55.0,  74.0,  93.0, 114.0,
    0.15,  11.0, 23.0,  42.0,  61.0,  80.0, 101.0, 132.0,
    0.175, 12.5, 25.5,  46.0,  66.5,  87.5, 110.0, 143.0,
    0.2,   14.0, 28.0,  50.0,  72.0,  95.0, 119.0, 154.0,
    0.25,  16.0, 33.0,  57.0,  82.0, 107.0, 133.0, 173.0,
    0.3,   18.0, 37.0,  64.0,  91.0, 118.0, 147.0, 191.0,
};

// Row 0 holds the media in °C behind an unused corner, and column 0 the bores in metres, so the
// data start at row 1, column 1. DN 100 at 150 °C is row 9, column 4, which is element 9 × 8 + 4 =
// 76, or 57.0. The DN 175 row is the mean of DN 150 and 200: (13 + 16) / 2 = 14.5 at 20 °C.
constexpr std::array<double, 16 * 8> PresentOutdoorUpTo5000{
    0.0,   20.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0,
    0.015,  4.0, 10.0,  18.0,  28.0,  38.0,  49.0,  61.0,
    0.02,   5.0, 11.0,  21.0,  31.0,  42.0,  54.0,  67.0,
    0.025,  5.0, 12.0,  23.0,  34.0,  46.0,  59.0,  73.0,
    0.032,  5.5, 12.9,  24.4,  36.3,  48.8,  62.7,  77.2,
    0.04,   6.0, 14.0,  26.0,  39.0,  52.0,  67.0,  82.0,
    0.05,   7.0, 16.0,  29.0,  43.0,  57.0,  73.0,  90.0,
    0.065,  8.0, 18.0,  33.0,  48.0,  65.0,  82.0, 100.0,
    0.08,   9.0, 20.0,  36.0,  52.0,  69.0,  88.0, 107.0,
    0.1,   10.0, 22.0,  39.0,  57.0,  76.0,  96.0, 116.0,
    0.125, 12.0, 25.0,  44.0,  63.0,  84.0, 113.0, 137.0,
    0.15,  13.0, 27.0,  48.0,  70.0,  92.0, 123.0, 149.0,
    0.175, 14.5, 30.5,  53.5,  76.5, 100.5, 134.5, 162.5,
    0.2,   16.0, 34.0,  59.0,  83.0, 109.0, 146.0, 176.0,
    0.25,  19.0, 39.0,  67.0,  95.0, 124.0, 166.0, 199.0,
    0.3,   22.0, 44.0,  76.0, 106.0, 138.0, 184.0, 220.0,
};

// Indoors the media begin at 50 °C, without the 20 °C column, so the indoor arrays are seven wide
// against eight outdoors. The width has to agree with the compiled table's, from which the
// comparison below takes its column count.
constexpr std::array<double, 16 * 7> PresentIndoorOver5000{
    0.0,   50.0, 100.0, 150.0, 200.0, 250.0, 300.0,
    0.015,  6.0,  14.0,  23.0,  33.0,  43.0,  54.0,
    0.02,   7.0,  16.0,  26.0,  37.0,  48.0,  60.0,
    0.025,  8.0,  18.0,  28.0,  40.0,  52.0,  65.0,
    0.032,  8.5,  19.4,  29.7,  42.3,  55.3,  68.7,
    0.04,   9.0,  21.0,  32.0,  45.0,  59.0,  73.0,
    0.05,  10.0,  23.0,  36.0,  50.0,  64.0,  80.0,
    0.065, 12.0,  26.0,  41.0,  56.0,  72.0,  89.0,
    0.08,  13.0,  28.0,  44.0,  60.0,  77.0,  95.0,
    0.1,   14.0,  31.0,  48.0,  65.0,  84.0, 103.0,
    0.125, 16.0,  35.0,  53.0,  72.0,  92.0, 113.0,
    0.15,  18.0,  38.0,  58.0,  79.0, 100.0, 123.0,
    0.175, 20.0,  42.0,  64.0,  86.0, 109.0, 133.5,
    0.2,   22.0,  46.0,  70.0,  93.0, 118.0, 144.0,
    0.25,  26.0,  53.0,  79.0, 106.0, 134.0, 162.0,
    0.3,   29.0,  60.0,  88.0, 118.0, 148.0, 179.0,
};

constexpr std::array<double, 16 * 7> PresentIndoorUpTo5000{
    0.0,   50.0, 100.0, 150.0, 200.0, 250.0, 300.0,
    0.015,  6.0,  16.0,  25.0,  35.0,  46.0,  58.0,
    0.02,   7.0,  18.0,  28.0,  40.0,  52.0,  65.0,
    0.025,  8.0,  20.0,  31.0,  43.0,  56.0,  70.0,
    0.032,  8.9,  21.4,  33.3,  45.8,  59.7,  74.6,
    0.04,  10.0,  23.0,  36.0,  49.0,  64.0,  80.0,
    0.05,  11.0,  25.0,  40.0,  54.0,  70.0,  87.0,
    0.065, 13.0,  29.0,  45.0,  62.0,  79.0,  98.0,
    0.08,  14.0,  32.0,  49.0,  66.0,  85.0, 105.0,
    0.1,   16.0,  35.0,  54.0,  73.0,  93.0, 115.0,
    0.125, 18.0,  39.0,  60.0,  81.0, 103.0, 126.0,
    0.15,  21.0,  44.0,  66.0,  89.0, 113.0, 138.0,
    0.175, 23.5,  48.5,  73.0,  98.0, 123.5, 150.5,
    0.2,   26.0,  53.0,  80.0, 107.0, 134.0, 163.0,
    0.25,  30.0,  62.0,  92.0, 122.0, 153.0, 185.0,
    0.3,   34.0,  70.0, 103.0, 136.0, 170.0, 205.0,
};
// clang-format on

// The cell of a table at its row and column keys, found by the keys alone.
std::optional<double> CellAt(const NormTable& table, double boreM, double mediumC) {
    for (int i = 1; i < table.rows; ++i) {
        for (int j = 1; j < table.cols; ++j) {
            // Exact comparison suits keys that are the same decimal rounded once to the nearest
            // double; a key worked out with further rounding could miss its row.
            if (table.At(i, 0) == boreM && table.At(0, j) == mediumC) {
                return table.At(i, j);
            }
        }
    }
    // An absent key is an ordinary result here: the test of the media above 300 °C relies on it.
    return std::nullopt;
}

// Maps the table numbers 2 to 5 of the CSV's first column to the compiled tables: 2 gives outdoors
// over 5000, 5 indoors up to 5000. The number must lie in that range, as the index is not checked.
const NormTable& CodeTable(int number) {
    const std::array<const NormTable*, 4> tables{&NormOutdoorOver5000, &NormOutdoorUpTo5000,
                                                 &NormIndoorOver5000, &NormIndoorUpTo5000};
    return *tables[static_cast<std::size_t>(number - 2)];
}

// Every cell of the project's table up to 300 °C stands in the compiled
// table, figure for figure; the media above 300 °C are not compiled.
TEST(NormFluxTablesTest, HoldEveryCellOfTheProjectTableUpTo300C) {
    const auto rows = CsvRows(ProjectNorms);
    // A missing or shortened file must end the test here, or the loop would have little or nothing
    // to compare.
    ASSERT_EQ(rows.size(), 1150u) << ProjectNorms;
    // Counts the rows found in the compiled tables: 322 outdoors and 276 indoors, 598 in all,
    // which leaves 552 of the 1150 rows to the media above 300 °C.
    int compiled = 0;
    for (const auto& cells : rows) {
        const int number = static_cast<int>(Number(cells[0]));
        // The file gives the bore in millimetres. Dividing a whole number by 1000.0 rounds once,
        // to the double nearest the decimal, so 15 / 1000.0 equals the literal 0.015 and CellAt
        // can match it.
        const double bore = Number(cells[3]) / 1000.0;
        const double medium = Number(cells[4]);
        const auto cell = CellAt(CodeTable(number), bore, medium);
        if (medium > 300.0) {
            EXPECT_FALSE(cell) << number << ", DN " << cells[3] << ", " << medium << " °C";
            continue;
        }
        ASSERT_TRUE(cell) << number << ", DN " << cells[3] << ", " << medium << " °C";
        EXPECT_EQ(*cell, Number(cells[5])) << number << ", DN " << cells[3] << ", " << medium;
        ++compiled;
    }
    // 23 bores by 7 media outdoors and by 6 indoors, in two tables each.
    EXPECT_EQ(compiled, 23 * 7 * 2 + 23 * 6 * 2);
}

TEST(NormFluxTablesTest, ProjectTableIsTheSharedTable) {
    testing::ExpectCopyOfSharedFile(ProjectNorms, SharedNorms);
}

// Where the program's tables had a figure, the compiled ones have the same,
// the program's own DN 32 and 175 included, so that its pipes keep their norms.
TEST(NormFluxTablesTest, KeepEveryFigureOfTheProgramsTables) {
    const std::array<std::pair<std::span<const double>, const NormTable*>, 4> present{{
        {PresentOutdoorOver5000, &NormOutdoorOver5000},
        {PresentOutdoorUpTo5000, &NormOutdoorUpTo5000},
        {PresentIndoorOver5000, &NormIndoorOver5000},
        {PresentIndoorUpTo5000, &NormIndoorUpTo5000},
    }};
    for (const auto& [figures, table] : present) {
        // Views the plain array as a table of a header row and 15 bores, so that At finds its
        // cells as it does in the compiled table.
        const NormTable old{figures.data(), 16, table->cols};
        // Guards the borrowed column count: 16 × 8 = 128 figures outdoors, 16 × 7 = 112 indoors.
        // If a compiled table gained a medium, the array's rows would be cut in the wrong places.
        ASSERT_EQ(old.rows * old.cols, static_cast<int>(figures.size()));
        for (int i = 1; i < old.rows; ++i) {
            for (int j = 1; j < old.cols; ++j) {
                const auto cell = CellAt(*table, old.At(i, 0), old.At(0, j));
                ASSERT_TRUE(cell) << old.At(i, 0) << ", " << old.At(0, j);
                EXPECT_EQ(*cell, old.At(i, j)) << old.At(i, 0) << ", " << old.At(0, j);
            }
        }
    }
}

// The rows by bore: the code's 23 and DN 32, 175 and 1200 between them.
TEST(NormFluxTablesTest, RowsRunFromDn15To1400) {
    constexpr std::array<double, 26> bores{0.015, 0.02, 0.025, 0.032, 0.04, 0.05, 0.065, 0.08, 0.1,
                                           0.125, 0.15, 0.175, 0.2,   0.25, 0.3,  0.35,  0.4,  0.45,
                                           0.5,   0.6,  0.7,   0.8,   0.9,  1.0,  1.2,   1.4};
    for (const NormTable* table :
         {&NormOutdoorOver5000, &NormOutdoorUpTo5000, &NormIndoorOver5000, &NormIndoorUpTo5000}) {
        // 26 bores and the row of media. A longer table would index past the end of bores, so the
        // test stops here.
        ASSERT_EQ(table->rows, 27);
        for (int i = 1; i < table->rows; ++i) {
            EXPECT_EQ(table->At(i, 0), bores[static_cast<std::size_t>(i - 1)]) << i;
        }
        EXPECT_EQ(table->At(0, table->cols - 1), 300.0);
    }
}

struct HalfwayCase {
    const char* name;
    const NormTable* table;
    double mediumC;
    // A mean of 256.5 says that the DN 1000 and 1400 figures add up to 513. Halves are exact in
    // binary, so the test can compare with ==.
    double norm;
};

class HalfwayRowTest : public ::testing::TestWithParam<HalfwayCase> {};

// DN 1200, which the code leaves out, lies halfway between DN 1000 and 1400.
TEST_P(HalfwayRowTest, Dn1200IsTheMeanOfItsNeighbours) {
    const auto& c = GetParam();
    // An empty optional compares unequal to a number, so a missing DN 1200 row fails the test
    // without being dereferenced.
    EXPECT_EQ(CellAt(*c.table, 1.2, c.mediumC), c.norm);
}

INSTANTIATE_TEST_SUITE_P(
    CodeTables, HalfwayRowTest,
    ::testing::Values(HalfwayCase{"OutdoorsOver5000At150", &NormOutdoorOver5000, 150.0, 256.5},
                      HalfwayCase{"OutdoorsUpTo5000At150", &NormOutdoorUpTo5000, 150.0, 312.0},
                      HalfwayCase{"IndoorsOver5000At300", &NormIndoorOver5000, 300.0, 431.0},
                      HalfwayCase{"IndoorsUpTo5000At300", &NormIndoorUpTo5000, 300.0, 513.5}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
