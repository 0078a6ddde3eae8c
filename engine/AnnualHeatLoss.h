#pragma once

namespace rezadiv {

// The heat a pipe loses in a year, from its linear heat flux at the design
// conditions of the norms of heat-flux density.

// A pipe that works all year round works this many hours.
inline constexpr double HoursInYear = 8760.0;
inline constexpr double HoursInDay = 24.0;
// The energy units of a heat balance: 1 Gcal = 1.163 MWh.
inline constexpr double MWhPerGcal = 1.163;

// The hours of a heating period of `days` days: days × 24.
double HeatingPeriodHours(double days);

// The heat lost in a year, MWh: q · L · h · k / 10^6, with q the heat flux
// through the insulation, W per metre of pipe, L the length, m, h the hours
// of work a year and k the factor of the additional losses through the
// supports and fittings (1 for none).
double AnnualHeatLossMWh(double heatFluxWPerM, double lengthM, double hours, double lossFactor);

// Megawatt-hours in gigacalories: MWh / 1.163.
double GcalOfMWh(double mwh);

}  // namespace rezadiv
