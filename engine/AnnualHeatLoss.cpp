/*
 * Turns a pipe's heat flux into yearly energy: 50 W/m over 100 m for 8760 h gives 43.8 MWh, about
 * 37.66 Gcal.
 */
#include "engine/AnnualHeatLoss.h"

namespace rezadiv {

namespace {

constexpr double WattHoursPerMWh = 1.0e6;

}  // namespace

double HeatingPeriodHours(double days) {
    return days * HoursInDay;
}

double AnnualHeatLossMWh(double heatFluxWPerM, double lengthM, double hours, double lossFactor) {
    return heatFluxWPerM * lengthM * hours * lossFactor / WattHoursPerMWh;
}

double GcalOfMWh(double mwh) {
    return mwh / MWhPerGcal;
}

}  // namespace rezadiv
