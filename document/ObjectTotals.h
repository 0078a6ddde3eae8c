#pragma once

#include <cstddef>
#include <vector>

#include "document/Project.h"

namespace rezadiv {

// The annual heat loss of the whole object in both units.
struct AnnualLossSum {
    double mwh = 0.0;
    double gcal = 0.0;
};

// The totals of an object, summed once from its pipes' results and read by
// every front end: the window under the list, the workbook, the CSV file,
// the printed list, the protocol, the tool and the page.
struct ObjectTotals {
    // Cylinders by size, sorted by inner diameter, then thickness.
    std::vector<CylinderTotal> sizes;
    // Every cylinder and every cubic metre; its size stays zero.
    CylinderTotal sum;
    std::size_t rows = 0;
    // The rows whose calculation stopped: no thickness, nothing in the sizes.
    std::size_t rowsWithoutResult = 0;
    // Over the rows with a figure.
    AnnualLossSum annualLoss;

    // The sizes, then the line of sums, as the summaries show them.
    std::vector<CylinderTotal> Lines() const;
};

// The line of sums of some sizes.
CylinderTotal SumOfTotals(const std::vector<CylinderTotal>& sizes);

// The totals of pipes' results, in their order. A result adds its cylinders
// only with a count: a calculation without a length orders none.
ObjectTotals TotalsOfResults(const std::vector<const PipeResult*>& results);

// The totals of every row of a list.
ObjectTotals TotalsOf(const Project& project);

}  // namespace rezadiv
