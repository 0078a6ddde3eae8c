#include "workspace/PipeProduct.h"

#include <array>
#include <cmath>

#include "engine/CalcRecord.h"

namespace rezadiv {

namespace {

// Stands in for the product selection of the engine until it is there: the
// grid and the choice of size, without the check.
constexpr std::array<int, 25> GridDiameters{15,  18,  22,  28,  35,  42,  45,  48,  57,
                                            60,  64,  70,  76,  89,  102, 108, 114, 133,
                                            140, 159, 168, 194, 219, 273, 325};
constexpr std::array<int, 9> GridThicknesses{20, 25, 30, 40, 50, 60, 70, 80, 100};

double PipeDiameterOf(const CriterionRun& c) {
    return c.outcome.record[c.type == 5 ? PairDiameter : PipeDiameter];
}

}  // namespace

PipeProduct ProposeProduct(const PipeRun& run) {
    PipeProduct product;
    const CriterionRun* governing = run.Governing();
    if (governing == nullptr) {
        if (!run.stopped) {
            product.note = run.calculation == AllCriteria
                               ? "изоляция по этим критериям не требуется"
                               : "изоляция по этому условию не требуется";
        }
        return product;
    }
    const double d = PipeDiameterOf(*governing);
    product.pipeDiameterM = d;
    const double dMm = d * 1000.0;
    int inner = 0;
    double nearest = 1.5 + 1e-9;
    for (const int g : GridDiameters) {
        if (std::abs(g - dMm) <= nearest) {
            nearest = std::abs(g - dMm);
            inner = g;
        }
    }
    if (inner == 0) {
        product.note = "нет цилиндров для диаметра " + std::to_string(std::lround(dMm)) + " мм";
        return product;
    }
    const double s = run.thickness * 1000.0;
    for (const int t : GridThicknesses) {
        if (t >= s - 1e-6) {
            product.cylinder = CylinderSize{inner, t};
            return product;
        }
    }
    product.note = "толщина больше 100 мм: стандартного цилиндра нет";
    return product;
}

}  // namespace rezadiv
