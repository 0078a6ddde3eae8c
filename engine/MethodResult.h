#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/MethodValues.h"

namespace rezadiv {

// Why a method gives no thickness. Each reason carries the figures its
// message states, in MethodStop::figures.
enum class StopReason {
    NoHeatLoss,          // the air is not colder than the coolant
    NoCondensation,      // the coolant is not colder than the air
    AirTempRange,        // the air lies outside -40 to +50 °C
    HumidityRange,       // the humidity lies outside 10 to 95 %
    DewPointBelowTable,  // the air's vapour pressure lies below the dew-point table
    SurfaceBelowAir,     // the surface asked for is not warmer than the air
    NoInsulationNeeded,  // the coolant is not hotter than the surface asked for
    NoFreezing,          // the air is not below freezing
    Infeasible,          // no finite, feasible thickness
    DiameterNotPositive,
    CoolantOutsideTable,   // figures: the first and last temperature of the table, °C
    DiameterOutsideTable,  // figures: the first and last bore of the table, m
    ChannelAboveGround,
    ChannelSizesNotPositive,
    ChannelNoSolution,
    ChannelMismatch,        // the diameters do not fit the channel's sizes
    ChannelAirAboveReturn,  // figure: the channel air's temperature, °C
};

// A thickness that stands, with something the designer should know.
enum class MethodWarning { ChannelTooNarrow, ChannelTooLow };

// When a method gave up: before it computed anything (it refused the
// inputs), or after it had started. The window shows the two differently.
enum class StopStage { Refused, Stopped };

struct MethodStop {
    StopStage stage = StopStage::Stopped;
    StopReason reason = StopReason::Infeasible;
    std::array<double, 2> figures{};

    bool operator==(const MethodStop&) const = default;
};

// What one run of a method came to: a thickness (m; zero or less when no
// insulation is needed) with its warnings, or a stop. `values` holds what the
// method had worked with when it finished or stopped.
struct MethodResult {
    std::optional<double> thickness;
    MethodValues values;
    std::vector<MethodWarning> warnings;
    std::optional<MethodStop> stop;
};

}  // namespace rezadiv
