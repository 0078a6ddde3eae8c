/*
 * Sums the results of an object's pipes into cylinders by size, a line of sums and the annual heat
 * loss. TotalsOf gathers pointers to the project's results and TotalsOfResults does the summing,
 * so results from elsewhere can be totalled the same way.
 */
#include "document/ObjectTotals.h"

#include <algorithm>

#include "calc/PipeProduct.h"
#include "engine/AnnualHeatLoss.h"

namespace rezadiv {

namespace {

// Adds a result's cylinders to sizes kept sorted by diameter, then thickness.
void AddCylinders(std::vector<CylinderTotal>& sizes, const PipeResult& result) {
    if (!result.product.cylinder || !result.cylinders) {
        return;
    }
    const CylinderSize size = *result.product.cylinder;
    // Finds the first size not smaller than this one: either the same size, whose line grows, or
    // the place where a new line keeps the order. Results of 3 and 4 cylinders of one size make
    // one line of 7.
    auto it = std::lower_bound(
        sizes.begin(), sizes.end(), size,
        [](const CylinderTotal& t, const CylinderSize& s) { return SmallerSize(t.size, s); });
    if (it == sizes.end() || it->size != size) {
        // The insertion may move the vector's memory, so the iterator is taken anew from it.
        it = sizes.insert(it, CylinderTotal{size, 0, 0.0});
    }
    it->cylinders += *result.cylinders;
    it->volumeM3 += result.volumeM3.value_or(0.0);
}

}  // namespace

std::vector<CylinderTotal> ObjectTotals::Lines() const {
    std::vector<CylinderTotal> lines = sizes;
    lines.push_back(sum);
    return lines;
}

CylinderTotal SumOfTotals(const std::vector<CylinderTotal>& sizes) {
    CylinderTotal sum;
    for (const CylinderTotal& t : sizes) {
        sum.cylinders += t.cylinders;
        sum.volumeM3 += t.volumeM3;
    }
    return sum;
}

ObjectTotals TotalsOfResults(const std::vector<const PipeResult*>& results) {
    ObjectTotals totals;
    totals.rows = results.size();
    double mwh = 0.0;
    for (const PipeResult* result : results) {
        AddCylinders(totals.sizes, *result);
        if (result->stopped) {
            ++totals.rowsWithoutResult;
        }
        // A result without a figure adds nothing to the loss but still counts in the rows.
        mwh += result->annualLoss.mwh.value_or(0.0);
    }
    totals.sum = SumOfTotals(totals.sizes);
    // The sum is converted once, so both units describe the same total.
    totals.annualLoss = {mwh, GcalOfMWh(mwh)};
    return totals;
}

ObjectTotals TotalsOf(const Project& project) {
    std::vector<const PipeResult*> results;
    results.reserve(project.RowCount());
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        results.push_back(&project.Result(i));
    }
    return TotalsOfResults(results);
}

}  // namespace rezadiv
