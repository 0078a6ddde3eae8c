/*
 * Builds two lookup tables at compile time from one list of pressures, given in steps of 1 °C from
 * -40 to 51 °C. One is keyed by temperature and yields pressure; the other swaps keys and values,
 * which works because the pressures rise strictly.
 */
#include "engine/VapourPressureTables.h"

#include <array>

namespace rezadiv {

namespace {

// Must match the number of pressures listed: a missing one would be filled with 0.0 and break the
// rising order of the keys.
constexpr int PointCount = 92;
constexpr double FirstTemp = -40.0;

// clang-format off
constexpr std::array<double, PointCount> Pressures{
    0.093, 0.105, 0.119, 0.134, 0.15,  0.167, 0.185, 0.205, 0.227, 0.252,  // -40
    0.28,  0.31,  0.34,  0.38,  0.42,  0.47,  0.52,  0.58,  0.64,  0.7,    // -30
    0.77,  0.85,  0.94,  1.03,  1.13,  1.24,  1.36,  1.49,  1.63,  1.78,   // -20
    1.95,  2.13,  2.32,  2.53,  2.76,  3.01,  3.28,  3.57,  3.88,  4.22,   // -10
    4.58,  4.93,  5.29,  5.69,  6.1,   6.54,  7.01,  7.51,  8.05,  8.61,   //   0
    9.21,  9.84,  10.52, 11.23, 11.99, 12.79, 13.63, 14.53, 15.48, 16.48,  //  10
    17.54, 18.65, 19.83, 21.07, 22.38, 23.76, 25.21, 26.74, 28.35, 30.04,  //  20
    31.82, 33.87, 35.66, 37.73, 39.9,  42.18, 44.56, 47.07, 49.69, 52.44,  //  30
    55.32, 58.34, 61.5,  64.8,  68.26, 71.88, 75.65, 79.6,  83.71, 88.02,  //  40
    92.51, 97.01,                                                          //  50
};
// clang-format on

using PressureTable = std::array<double, 2 * (PointCount + 1)>;

// Lays out a single-row table: the corner and `keys` on top, the row key 1.0
// and `values` below.
constexpr PressureTable SingleRowTable(bool pressureIsKey) {
    PressureTable table{};
    table[0] = 0.0;
    // InterpolateTable accepts only 1.0 as the row key here; with 0.0 in the corner the row weight
    // is then 1 and the header values cancel out.
    table[PointCount + 1] = 1.0;
    for (int i = 0; i < PointCount; ++i) {
        // Index 60 is 20 °C: table[61] holds 20 and table[154] holds 17.54, or the reverse when
        // pressure is the key.
        const double temp = FirstTemp + i;
        table[1 + i] = pressureIsKey ? Pressures[i] : temp;
        table[PointCount + 2 + i] = pressureIsKey ? temp : Pressures[i];
    }
    return table;
}

constexpr PressureTable SatPressure = SingleRowTable(false);
constexpr PressureTable DewPoint = SingleRowTable(true);

}  // namespace

const NormTable SatPressureTable{SatPressure.data(), 2, PointCount + 1};
const NormTable DewPointTable{DewPoint.data(), 2, PointCount + 1};

}  // namespace rezadiv
