#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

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
    NoNominalBore,         // figure: the outer diameter, m, that no steel pipe has
    ChannelAboveGround,
    ChannelSizesNotPositive,
    ChannelNoSolution,
    ChannelMismatch,        // the diameters do not fit the channel's sizes
    ChannelAirAboveReturn,  // figure: the channel air's temperature, °C
    AboveConductivityLaw,   // figures: the law's last temperature and the layer's mean one, °C
};

// A thickness that stands, with something the designer should know.
enum class MethodWarning { ChannelTooNarrow, ChannelTooLow };

// Every warning, in the order the window shows them.
inline constexpr std::array<MethodWarning, 2> AllWarnings{MethodWarning::ChannelTooNarrow,
                                                          MethodWarning::ChannelTooLow};

// The warnings of one result: a set kept in place, so that a result costs
// no allocation.
class MethodWarnings {
public:
    constexpr MethodWarnings() = default;
    constexpr MethodWarnings(std::initializer_list<MethodWarning> warnings) {
        for (const MethodWarning w : warnings) {
            Add(w);
        }
    }
    constexpr void Add(MethodWarning w) { bits_ |= Bit(w); }
    constexpr bool Has(MethodWarning w) const { return (bits_ & Bit(w)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

    bool operator==(const MethodWarnings&) const = default;

private:
    static constexpr std::uint8_t Bit(MethodWarning w) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(w));
    }
    std::uint8_t bits_ = 0;
};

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
    MethodWarnings warnings;
    std::optional<MethodStop> stop;
};

}  // namespace rezadiv
