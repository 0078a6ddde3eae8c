#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Governing.h"
#include "calc/InputRules.h"

namespace rezadiv {

// The annual heat loss of a hot pipe at the cylinder its calculation chose:
//
//     Q = q · L · h · k / 10^6  MWh a year  (Q / 1.163 Gcal)
//
// q   the heat flux through that cylinder at the design conditions of the
//     norms of heat-flux density (their air, their conductivity, their
//     surface film), W/m; a channel's two pipes together;
// L   the length of the pipe, m;
// h   the hours it works a year: 8760 all year round; in the heating period
//     the hours given for the pipe, else the days of the heating period of
//     the building site (days with a mean daily temperature of 8 °C or
//     below) × 24; an hours option given without a season says no hours,
//     so only those given for the pipe;
// k   K of the additional losses through supports and fittings, the one
//     the pipe's norms were met with (given for the pipe, else by its
//     supports and nominal bore).
//
// The list, the tool, the workbook and the calculation protocol all take the
// figure from AnnualLossOf; none of them recomputes a part of it. The
// object's sum over its pipes is made once, by ObjectTotals.

// Why a pipe has no annual loss, as the list shows it in its place.
namespace annualloss {
inline constexpr std::string_view NotByNorms = "только по нормам теплового потока и для канала";
inline constexpr std::string_view Stopped = "расчет не выполнен";
inline constexpr std::string_view NoCylinder = "нет цилиндра";
inline constexpr std::string_view HoursMissing = "укажите продолжительность отопительного периода";
}  // namespace annualloss

// The factor of additional losses: 1 for none; refused outside 1 to 3.
inline constexpr double StartLossFactor = 1.0;
inline constexpr double LeastLossFactor = 1.0;
inline constexpr double GreatestLossFactor = 3.0;
inline constexpr std::string_view LossFactorCaption = "Коэффициент дополнительных потерь";
inline constexpr std::string_view LossFactorRule = "нужно число от 1 до 3";

// True for a factor of additional losses the project may hold.
bool IsLossFactor(double factor);
// The factor as the list shows it: "1,0", "1,15".
std::string LossFactorText(double factor);
// A typed factor (a point or a comma): the factor, or the refusal naming the
// field: "Коэффициент дополнительных потерь: нужно число от 1 до 3".
struct LossFactorReading {
    std::optional<double> factor;
    std::string error;
};
LossFactorReading ReadLossFactor(std::string_view text);
// True for hours of a heating period a pipe may be given.
bool AreHeatingHours(double hours);

// What the annual loss of one pipe is computed from besides its run.
struct AnnualLossInputs {
    double lengthM = 0.0;
    // The hours of the heating period given for the pipe; read only for a
    // pipe working in the heating period.
    std::optional<double> heatingHours;
    // The same pipe by all criteria (OtherCriteria), for a pipe of one
    // calculation whose criterion is not the norms: its norms give the flux
    // through the pipe's cylinder. None leaves such a pipe without a figure.
    const PipeRun* criteria = nullptr;
};

// The annual loss of one pipe with every figure it came from, for a
// protocol to state them.
struct AnnualLoss {
    std::optional<double> heatFlux;  // q, W/m; none when the pipe has no figure
    std::optional<double> hours;     // h a year; none when not known
    HoursSource hoursSource = HoursSource::YearRound;
    double lengthM = 0.0;                 // L, m
    double lossFactor = StartLossFactor;  // k
    std::optional<double> mwh;            // Q, MWh a year; none without q or h
    std::string reason;                   // why there is no Q, in Russian; empty with one

    // Q in Gcal a year; none without Q.
    std::optional<double> Gcal() const;
};

// The heat flux an annual loss takes from a run, W/m, or why none:
// type 1: the check of its cylinder; type 5: the check's supply plus return;
// by all criteria, when the norms apply, ran to the end and the run chose a
// cylinder (whichever criterion governs it): the flux through that cylinder
// at the norms' conditions; types 2 to 4 the same through their own cylinder
// at the norms' conditions of `criteria`, the same pipe by all criteria, so
// that every pipe warmer than its air has a figure whatever its calculation.
// Types 2 to 4 without `criteria`, a pipe the norms do not apply to (their
// reason: "не нормируется"), a run that stopped and one without a cylinder
// have none.
struct AnnualHeatFlux {
    std::optional<double> heatFlux;  // W/m
    std::string reason;              // empty with a flux
    double lossFactor = StartLossFactor;  // K the norms were met with
};
AnnualHeatFlux AnnualHeatFluxOf(const PipeRun& run, const PipeRun* criteria = nullptr);

// The hours a year the run's pipe works, as its inputs state them
// (PipeRun::hours), the heating period's hours given for it first: see the
// formula above. None, with annualloss::HoursMissing, in the heating period
// without hours given or a site, and for an hours option given without a
// season or hours.
WorkingHours WorkingHoursOf(const PipeRun& run, std::optional<double> heatingHours);

// The annual loss of the run's pipe: q, h and Q with the inputs given, or
// the reason there is none (that of q first).
AnnualLoss AnnualLossOf(const PipeRun& run, const AnnualLossInputs& inputs);

}  // namespace rezadiv
