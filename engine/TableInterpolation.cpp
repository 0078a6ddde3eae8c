#include "engine/TableInterpolation.h"

#include <cmath>

namespace rezadiv {

const std::array<double, StdPipeCount> StdOuterDiameters{
    0.015, 0.018, 0.021, 0.028, 0.035, 0.042, 0.045, 0.048, 0.057, 0.06,  0.064, 0.07,  0.076,
    0.089, 0.102, 0.108, 0.114, 0.133, 0.14,  0.159, 0.169, 0.194, 0.219, 0.273, 0.325,
};

const std::array<double, StdPipeCount> StdNominalBores{
    0.015, 0.015, 0.015, 0.02, 0.025, 0.032, 0.04, 0.04, 0.05,  0.05, 0.05, 0.065, 0.065,
    0.08,  0.08,  0.1,   0.1,  0.125, 0.125, 0.15, 0.15, 0.175, 0.2,  0.25, 0.3,
};

namespace {

constexpr double KeyTolerance = 1e-7;
constexpr double DiameterMatchTolerance = 0.001;

// Index of the first key (from 1 on) not below `key`, within the tolerance.
template <typename KeyAt>
int FirstKeyNotBelow(KeyAt keyAt, int count, double direction, double key) {
    int i = 1;
    while (i < count - 1 && !(direction * (keyAt(i) - key) > -KeyTolerance)) {
        ++i;
    }
    return i;
}

}  // namespace

double NominalBoreOf(double outerDiameter) {
    for (int k = 0; k < StdPipeCount; ++k) {
        if (std::fabs(outerDiameter - StdOuterDiameters[k]) < DiameterMatchTolerance) {
            return StdNominalBores[k];
        }
    }
    return NonStandardBore;
}

double InterpolateTable(const NormTable& t, double x, double y, MethodStop& miss) {
    const int n = t.rows;
    const int c = t.cols;
    const double colDirection = t.At(0, 2) >= t.At(0, 1) ? 1.0 : -1.0;
    const double rowDirection = (n == 2 || t.At(2, 0) >= t.At(1, 0)) ? 1.0 : -1.0;

    // Written as negated ranges so that a key that is not a number is refused too.
    const double firstCol = t.At(0, 1);
    const double lastCol = t.At(0, c - 1);
    if (!(y >= firstCol && y <= lastCol)) {
        miss = {StopStage::Stopped, StopReason::CoolantOutsideTable, {firstCol, lastCol}};
        return 0.0;
    }
    const double firstRow = t.At(1, 0);
    const double lastRow = t.At(n - 1, 0);
    if (!(x >= firstRow && x <= lastRow)) {
        miss = {StopStage::Stopped, StopReason::DiameterOutsideTable, {firstRow, lastRow}};
        return 0.0;
    }

    const int i = FirstKeyNotBelow([&](int r) { return t.At(r, 0); }, n, rowDirection, x);
    const int j = FirstKeyNotBelow([&](int col) { return t.At(0, col); }, c, colDirection, y);

    // Products before divisions, in this order: the published values were
    // computed this way and must be met to the last digit.
    const double p = t.At(i - 1, 0);
    const double r = t.At(i, 0);
    const double low =
        t.At(i - 1, j - 1) + (x - p) * (t.At(i, j - 1) - t.At(i - 1, j - 1)) / (r - p);
    const double high = t.At(i - 1, j) + (x - p) * (t.At(i, j) - t.At(i - 1, j)) / (r - p);
    return low + (y - t.At(0, j - 1)) * (high - low) / (t.At(0, j) - t.At(0, j - 1));
}

double InterpolateByDiameter(const NormTable& table, double outerDiameter, double colKey,
                             MethodStop& miss) {
    return InterpolateTable(table, NominalBoreOf(outerDiameter), colKey, miss);
}

}  // namespace rezadiv
