#pragma once

namespace rezadiv {

// A normative table stored row by row: row 0 holds the corner 0.0 and the
// column keys, column 0 the row keys; both key sequences ascend.
struct NormTable {
    const double* values;
    int rows;
    int cols;

    double At(int row, int col) const { return values[row * cols + col]; }
};

}  // namespace rezadiv
