#include "engine/TableInterpolation.h"

#include <cmath>
#include <utility>

namespace rezadiv {

namespace {

constexpr double KeyTolerance = 1e-7;

// Index of the first key (from 1 on) not below `key`, within the tolerance.
template <typename KeyAt>
int FirstKeyNotBelow(KeyAt keyAt, int count, double direction, double key) {
    int i = 1;
    // Stops at the first table key above key - 1e-7, so a key that equals a table key but for
    // rounding takes that entry as its upper end. The bound keeps the index within the table.
    while (i < count - 1 && !(direction * (keyAt(i) - key) > -KeyTolerance)) {
        ++i;
    }
    return i;
}

// False, leaving the table's first and last column key in `miss`, when the
// column key lies outside the table. Written as a negated range so that a key
// that is not a number is refused too.
bool HoldsColumnKey(const NormTable& t, double y, MethodStop& miss) {
    const double firstCol = t.At(0, 1);
    const double lastCol = t.At(0, t.cols - 1);
    if (!(y >= firstCol && y <= lastCol)) {
        miss = {StopStage::Stopped, StopReason::CoolantOutsideTable, {firstCol, lastCol}};
        return false;
    }
    return true;
}

// The pair of keys around `key`: one key where `key` is a key of the table.
template <typename KeyAt>
std::pair<double, double> KeysAround(KeyAt keyAt, int count, double direction, double key) {
    const int i = FirstKeyNotBelow(keyAt, count, direction, key);
    if (std::abs(keyAt(i) - key) <= KeyTolerance) {
        return {keyAt(i), keyAt(i)};
    }
    if (std::abs(keyAt(i - 1) - key) <= KeyTolerance && i > 1) {
        return {keyAt(i - 1), keyAt(i - 1)};
    }
    return {keyAt(i - 1), keyAt(i)};
}

double DirectionOf(double first, double second) {
    return second >= first ? 1.0 : -1.0;
}

}  // namespace

TableSpan SpanAt(const NormTable& t, double x, double y) {
    const double rowDirection = t.rows == 2 ? 1.0 : DirectionOf(t.At(1, 0), t.At(2, 0));
    const double colDirection = t.cols == 2 ? 1.0 : DirectionOf(t.At(0, 1), t.At(0, 2));
    const auto rows = KeysAround([&](int r) { return t.At(r, 0); }, t.rows, rowDirection, x);
    const auto cols = KeysAround([&](int c) { return t.At(0, c); }, t.cols, colDirection, y);
    return {rows.first, rows.second, cols.first, cols.second};
}

double InterpolateTable(const NormTable& t, double x, double y, MethodStop& miss) {
    const int n = t.rows;
    const int c = t.cols;
    const double colDirection = t.At(0, 2) >= t.At(0, 1) ? 1.0 : -1.0;
    const double rowDirection = (n == 2 || t.At(2, 0) >= t.At(1, 0)) ? 1.0 : -1.0;

    if (!HoldsColumnKey(t, y, miss)) {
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
    if (const double bore = NominalBoreOf(outerDiameter); bore != NonStandardBore) {
        return InterpolateTable(table, bore, colKey, miss);
    }
    if (!HoldsColumnKey(table, colKey, miss)) {
        return 0.0;
    }
    // A pipe that is no pipe at all is told so, not pointed to the smallest one.
    if (outerDiameter > 0.0) {
        miss = {StopStage::Stopped, StopReason::NoNominalBore, {outerDiameter, 0.0}};
    } else {
        miss = {StopStage::Stopped, StopReason::DiameterNotPositive, {}};
    }
    return 0.0;
}

}  // namespace rezadiv
