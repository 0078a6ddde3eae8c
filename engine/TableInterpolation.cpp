#include "engine/TableInterpolation.h"

#include <cmath>

#include "engine/StandardPipes.h"

namespace rezadiv {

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
    for (const StandardPipe& pipe : StandardPipes()) {
        if (std::fabs(outerDiameter - OuterDiameterM(pipe)) < DiameterMatchTolerance) {
            return NominalBoreM(pipe);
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
