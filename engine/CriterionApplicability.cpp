/*
 * Decides whether a calculation criterion applies to a pipe and, if not, gives the first reason
 * found. The conditions are tested in a fixed order, so when several fail the caller learns just
 * the earliest. The refusing temperature tests are negated comparisons, so a NaN is refused
 * instead of slipping through.
 */
#include "engine/CriterionApplicability.h"

#include "engine/NormFluxTables.h"
#include "engine/RecommendedSurfaceTemp.h"

namespace rezadiv {

namespace {

constexpr Applicability Applies{true, {}};

constexpr Applicability NotApplicable(Inapplicable reason) {
    return {false, reason};
}

}  // namespace

double NormsLowestCoolant(bool indoors) {
    // Row 0 holds the coolant temperatures from column 1; the tables for up
    // to and over 5000 hours a year share them.
    return NormFluxTable(indoors, false).At(0, 1);
}

Applicability NormsApplicability(double coolant, double air, bool indoors) {
    // Has to come first: a medium at −5 °C in air at 10 °C applies here, while the comparison with
    // the air below would refuse it.
    if (NormsForColdMedium(coolant)) {
        return Applies;
    }
    if (!(coolant >= NormsLowestCoolant(indoors))) {
        return NotApplicable(Inapplicable::NotNormed);
    }
    // Equal temperatures are refused too, as no heat flows between them.
    if (!(coolant > air)) {
        return NotApplicable(Inapplicable::CoolantNotWarmer);
    }
    return Applies;
}

bool NormsForColdMedium(double coolant) {
    return coolant < 0.0;
}

Applicability SurfaceTempApplicability(double coolant, bool indoors, bool metalCover,
                                       bool serviceZone) {
    if (!serviceZone) {
        return NotApplicable(Inapplicable::NotInServiceZone);
    }
    if (!(coolant > RecommendedSurfaceTemp(indoors, metalCover, coolant))) {
        return NotApplicable(Inapplicable::CoolantNotAboveRecommended);
    }
    return Applies;
}

Applicability CondensationApplicability(double coolant, double air, bool indoors) {
    if (!indoors) {
        return NotApplicable(Inapplicable::NotIndoors);
    }
    if (!(coolant < air)) {
        return NotApplicable(Inapplicable::CoolantNotColder);
    }
    return Applies;
}

// The order picks the reason: air at 5 °C with water at −2 °C gives AirNotBelowZero, not NotWater.
Applicability FreezingApplicability(double air, double waterStart, bool noFlowTimeGiven) {
    if (!(air < 0.0)) {
        return NotApplicable(Inapplicable::AirNotBelowZero);
    }
    if (!(waterStart > 0.0)) {
        return NotApplicable(Inapplicable::NotWater);
    }
    if (!noFlowTimeGiven) {
        return NotApplicable(Inapplicable::NoFlowTimeNotGiven);
    }
    return Applies;
}

// A given 0 °C counts as given and does not fall back to the coolant.
double FreezingWaterStart(std::optional<double> water, double coolant) {
    return water.value_or(coolant);
}

}  // namespace rezadiv
