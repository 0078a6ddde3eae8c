#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/CalcRecord.h"
#include "engine/MethodValues.h"

namespace rezadiv {

// A glass-fibre cylinder of the manufacturer's range.
struct Cylinder {
    int innerDiameterMm = 0;
    int thicknessMm = 0;

    bool operator==(const Cylinder&) const = default;
};

// Type 1: heat loss through the cylinder against the regional norm.
struct HeatLossCheck {
    double heatFlux = 0.0;     // W/m
    double norm = 0.0;         // W/m
    double surfaceTemp = 0.0;  // °C
    bool holds = false;        // lossFactor · heatFlux <= norm
    double lossFactor = 1.0;   // K of the additional losses through the supports

    bool operator==(const HeatLossCheck&) const = default;
};

// Type 2: the surface of the cylinder on a cold pipe against the dew point.
struct CondensationCheck {
    double heatFlux = 0.0;     // W/m, into the pipe
    double surfaceTemp = 0.0;  // °C
    double dewPoint = 0.0;     // °C
    bool holds = false;        // surfaceTemp >= dewPoint

    bool operator==(const CondensationCheck&) const = default;
};

// Type 3: the surface of the cylinder on a hot pipe against the temperature asked for.
struct SurfaceTempCheck {
    double heatFlux = 0.0;          // W/m
    double surfaceTemp = 0.0;       // °C
    double givenSurfaceTemp = 0.0;  // °C
    bool holds = false;             // surfaceTemp <= givenSurfaceTemp

    bool operator==(const SurfaceTempCheck&) const = default;
};

// Type 4: how long the water may stand in the pipe with this cylinder.
struct FreezingCheck {
    double allowedHours = 0.0;  // h without flow before the water freezes
    double noFlowHours = 0.0;   // h asked for
    bool holds = false;         // allowedHours >= noFlowHours

    bool operator==(const FreezingCheck&) const = default;
};

// Type 5: the loss of both pipes of the channel, each with this cylinder.
struct ChannelCheck {
    double supplyHeatFlux = 0.0;  // W/m
    double returnHeatFlux = 0.0;  // W/m
    double norm = 0.0;            // W/m, both pipes together
    double channelAirTemp = 0.0;  // °C
    bool channelTooNarrow = false;
    bool channelTooLow = false;
    bool holds = false;  // lossFactor · (supplyHeatFlux + returnHeatFlux) <= norm
    double lossFactor = 1.0;  // K of the additional losses through the supports

    bool operator==(const ChannelCheck&) const = default;
};

// The check of the calculation type that was run (the alternatives in type order).
using InsulationCheck =
    std::variant<HeatLossCheck, CondensationCheck, SurfaceTempCheck, FreezingCheck, ChannelCheck>;

bool Holds(const InsulationCheck& check);

// Why no cylinder is proposed after a calculation that gave a thickness.
enum class NoCylinderReason {
    NoInsulationNeeded,          // the method's thickness is zero or less
    NoInsulationByAnyCriterion,  // no criterion of a calculation by all asks for insulation
    OutsideRatedTemps,           // the medium lies outside what the cylinders are made for
    NoneForDiameter,             // no cylinder fits the pipe
    ThickerThanRange,            // thicker than the thickest cylinder
};

struct NoCylinder {
    NoCylinderReason reason = NoCylinderReason::NoInsulationNeeded;
    double pipeMm = 0.0;  // the pipe no cylinder fits, mm; 0 for the other reasons

    bool operator==(const NoCylinder&) const = default;
};

// What to order after a calculation: a cylinder and its check, or why there
// is none. A calculation that stopped proposes nothing at all.
struct CylinderProposal {
    std::optional<Cylinder> cylinder;
    std::optional<InsulationCheck> check;  // present exactly when a cylinder is
    std::optional<NoCylinder> none;        // why there is no cylinder; none otherwise
    double pipeDiameterM = 0.0;            // the pipe the cylinder goes on, with a cylinder
    // The insulated pipe is colder than its air: the air's moisture would
    // drive into the insulation unless a vapour barrier seals it outside.
    bool vapourBarrier = false;

    bool operator==(const CylinderProposal&) const = default;
};

// True for a type whose pipe lies in air (1 to 4), which a proposal may tell
// to seal with a vapour barrier; the channel's pipes lie in the ground.
bool MayNeedVapourBarrier(int type);

// Chooses the cylinder for the record that a method of `type` (1 to 5) left,
// with the values it worked with, and checks it on the pipe. A medium
// outside the temperatures the cylinders are made for gets none, with the
// note why; the thickness stays the method's.
CylinderProposal ProposeCylinder(int type, const CalcRecord& record, const MethodValues& values,
                                 bool stopped);

// The method's criterion for insulation of outer diameter `outerDiameter` (m)
// on the pipe of the record; nothing for a type outside 1 to 5.
std::optional<InsulationCheck> CheckInsulation(int type, const CalcRecord& record,
                                               const MethodValues& values, double outerDiameter);

}  // namespace rezadiv
