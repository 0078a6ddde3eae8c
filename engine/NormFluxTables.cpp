#include "engine/NormFluxTables.h"

namespace rezadiv {

namespace {

// A cell of the code's tables of norms: the table's number (2 to 5), the
// nominal bore, mm, the medium's temperature, °C, and the norm, W/m.
struct CodeCell {
    int table;
    int boreMm;
    int mediumC;
    double norm;
};

constexpr CodeCell CodeCells[] = {
#include "HeatFluxNormRows.inc"
};

// The rows by nominal bore, mm: the code's, and DN 32, 175 and 1200, which
// the code leaves out between them.
constexpr std::array<int, 26> BoresMm{15,  20,  25,  32,  40,  50,   65,   80,  100,
                                      125, 150, 175, 200, 250, 300,  350,  400, 450,
                                      500, 600, 700, 800, 900, 1000, 1200, 1400};

// The columns by the medium's temperature, °C. The code goes on to 600 °C;
// the program calculates media up to 300 °C, its own limit, and carries no
// column above it.
constexpr std::array<int, 7> OutdoorMediaC{20, 50, 100, 150, 200, 250, 300};
constexpr std::array<int, 6> IndoorMediaC{50, 100, 150, 200, 250, 300};

// The program's own norms of DN 32, which the code leaves out, lying between
// those of DN 25 and 40: kept as the program has always carried them, so that
// a pipe of 42 mm keeps its norms.
// clang-format off
constexpr std::array<double, 7> OutdoorOver5000Dn32{5.0,  11.5, 21.4, 32.9, 44.3, 56.8, 70.7};
constexpr std::array<double, 7> OutdoorUpTo5000Dn32{5.5,  12.9, 24.4, 36.3, 48.8, 62.7, 77.2};
constexpr std::array<double, 6> IndoorOver5000Dn32{8.5,  19.4, 29.7, 42.3, 55.3, 68.7};
constexpr std::array<double, 6> IndoorUpTo5000Dn32{8.9,  21.4, 33.3, 45.8, 59.7, 74.6};
// clang-format on

constexpr double MmPerM = 1000.0;
constexpr double NoFigure = -1.0;

template <std::size_t N>
constexpr int IndexOf(const std::array<int, N>& keys, int key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (keys[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A table of NormTable's layout: the corner, the column keys, then a row
// for each bore with its key first.
template <std::size_t Media>
class TableBuilder {
public:
    static constexpr std::size_t Cols = Media + 1;
    using Cells = std::array<double, (BoresMm.size() + 1) * Cols>;

    explicit constexpr TableBuilder(const std::array<int, Media>& media) : media_(media) {
        cells_.fill(NoFigure);
        cells_[0] = 0.0;
        for (std::size_t j = 0; j < Media; ++j) {
            cells_[j + 1] = media[j];
        }
        for (std::size_t i = 0; i < BoresMm.size(); ++i) {
            cells_[(i + 1) * Cols] = BoresMm[i] / MmPerM;
        }
    }

    // Every cell of the code's table within the program's columns.
    constexpr void TakeCode(int table) {
        for (const CodeCell& cell : CodeCells) {
            if (cell.table != table) {
                continue;
            }
            const int row = IndexOf(BoresMm, cell.boreMm);
            if (row < 0) {
                throw "a bore of the code that has no row";
            }
            if (const int col = IndexOf(media_, cell.mediumC); col >= 0) {
                At(row, col) = cell.norm;
            }
        }
    }

    constexpr void SetRow(int boreMm, const std::array<double, Media>& norms) {
        for (std::size_t j = 0; j < Media; ++j) {
            At(IndexOf(BoresMm, boreMm), static_cast<int>(j)) = norms[j];
        }
    }

    // A bore halfway between two of the code's: the mean of their norms, as
    // the program's lookup interpolates between rows.
    constexpr void SetHalfway(int boreMm, int lowerMm, int upperMm) {
        for (int j = 0; j < static_cast<int>(Media); ++j) {
            At(IndexOf(BoresMm, boreMm), j) =
                (At(IndexOf(BoresMm, lowerMm), j) + At(IndexOf(BoresMm, upperMm), j)) / 2.0;
        }
    }

    constexpr Cells Done() const {
        for (const double cell : cells_) {
            if (cell == NoFigure) {
                throw "a cell of the table has no figure";
            }
        }
        return cells_;
    }

private:
    constexpr double& At(int row, int col) {
        return cells_[static_cast<std::size_t>(row + 1) * Cols + static_cast<std::size_t>(col + 1)];
    }

    std::array<int, Media> media_;
    Cells cells_{};
};

template <std::size_t Media>
constexpr auto BuildTable(int table, const std::array<int, Media>& media,
                          const std::array<double, Media>& dn32) {
    TableBuilder<Media> builder(media);
    builder.TakeCode(table);
    for (const ProgramNormRow& row : ProgramNormRows) {
        if (row.lowerMm == 0) {
            builder.SetRow(row.boreMm, dn32);
        } else {
            builder.SetHalfway(row.boreMm, row.lowerMm, row.upperMm);
        }
    }
    return builder.Done();
}

// The code's tables 2 to 5.
constexpr auto OutdoorOver5000 = BuildTable(2, OutdoorMediaC, OutdoorOver5000Dn32);
constexpr auto OutdoorUpTo5000 = BuildTable(3, OutdoorMediaC, OutdoorUpTo5000Dn32);
constexpr auto IndoorOver5000 = BuildTable(4, IndoorMediaC, IndoorOver5000Dn32);
constexpr auto IndoorUpTo5000 = BuildTable(5, IndoorMediaC, IndoorUpTo5000Dn32);

constexpr int Rows = static_cast<int>(BoresMm.size()) + 1;
constexpr int OutdoorCols = static_cast<int>(OutdoorMediaC.size()) + 1;
constexpr int IndoorCols = static_cast<int>(IndoorMediaC.size()) + 1;

}  // namespace

const NormTable NormOutdoorOver5000{OutdoorOver5000.data(), Rows, OutdoorCols};
const NormTable NormOutdoorUpTo5000{OutdoorUpTo5000.data(), Rows, OutdoorCols};
const NormTable NormIndoorOver5000{IndoorOver5000.data(), Rows, IndoorCols};
const NormTable NormIndoorUpTo5000{IndoorUpTo5000.data(), Rows, IndoorCols};

const std::array<std::array<double, RegionCount>, 2> RegionCoefficients{{
    {1.0, 0.98, 0.98, 0.98, 0.96, 0.96},  // outdoors
    {1.0, 0.98, 0.98, 0.96, 0.96, 0.96},  // indoors
}};

const NormTable& NormFluxTable(bool indoors, bool over5000Hours) {
    if (indoors) {
        return over5000Hours ? NormIndoorOver5000 : NormIndoorUpTo5000;
    }
    return over5000Hours ? NormOutdoorOver5000 : NormOutdoorUpTo5000;
}

}  // namespace rezadiv
