#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rezadiv {

// The quantities the steps of the methods state. The text layer gives each
// its symbol, as the formulas name it, and its unit.
enum class Term : std::uint8_t {
    SurfaceAlpha,        // α
    CoolantTemp,         // t_w
    TableNorm,           // the norm as the table gives it
    RegionFactor,        // K_р, of the building site's region
    Norm,                // the norm after the region factor
    Lambda,              // λ
    MeanTemp,            // t_m
    FirstTerm,           // a of ln D = a − b / D
    SecondTerm,          // b of ln D = a − b / D
    PipeDiameter,        // d
    AirTemp,             // t_e
    NominalBore,         // the bore the tables are keyed by
    LambdaIntercept,     // λ_0 of the piece of the conductivity law
    LambdaSlope,         // k_λ of the piece
    PieceStart,          // t_0, where the piece starts
    Thickness,           // δ
    OuterDiameter,       // D
    SaturationPressure,  // E
    VapourPressure,      // e
    Humidity,            // φ
    DewPoint,            // the dew point of the air
    SurfaceTemp,         // the surface temperature asked for
    InnerDiameter,       // of the pipe
    WallThickness,       // of the pipe, in millimetres
    WaterArea,           // the section of the water
    SteelArea,           // the section of the wall
    WaterDensity,
    WaterHeatCapacity,
    SteelDensity,
    SteelHeatCapacity,
    HeatCapacity,       // C
    WaterTemp,          // t_в, the water as the flow stops
    FreezingTemp,       // t_f
    CoolingTerm,        // X_1
    FrozenShare,        // ψ
    LatentHeat,         // L_пл
    FreezingTerm,       // X_2
    Resistance,         // R
    TimeMargin,         // m
    NoFlowHours,        // z
    ChannelResistance,  // air to the channel wall
    GroundResistance,   // of the soil
    ChannelWidth,       // b_к
    ChannelHeight,      // h_к
    ChannelDepth,       // H
    ChannelAlpha,       // of the surfaces in the channel
    GroundLambda,       // of the soil
    SupplyTemp,         // t_1
    LossFactor,         // K of the additional losses through supports and fittings
    NetNorm,            // the norm the pipes meet without those losses, q_н / K
};

// The steps the methods work, each with one caption and, unless it only
// states a figure, one formula, which the text layer gives.
enum class StepId : std::uint8_t {
    SurfaceAlpha,
    TableNorm,
    RegionFactor,
    Norm,
    MeanTempIndoors,
    MeanTempOutdoors,
    MeanTempHeldSurface,
    ConductivityOnPiece,
    ConductivityFlat,
    NormFluxFirstTerm,
    NormFluxSecondTerm,
    Thickness,
    SaturationPressure,
    VapourPressure,
    DewPoint,
    FlatConductivity,
    HeldSurfaceFirstTerm,
    DewPointSecondTerm,
    SurfaceTempSecondTerm,
    InnerDiameter,
    WaterArea,
    SteelArea,
    HeatCapacity,
    Cooling,
    Freezing,
    FreezingResistance,
    FreezingFirstTerm,
    FreezingSecondTerm,
    ChannelAlpha,
    ChannelTableNorm,
    ChannelNorm,
    ChannelResistance,
    GroundResistance,
    LossFactor,
    NormFluxFirstTermWithLosses,
    ChannelNetNorm,
};

// The iterations the methods run; the text layer gives each its caption,
// its equation and its columns.
enum class IterationId : std::uint8_t {
    OuterDiameter,         // the diameter solver: No., D′, D, |D − D′|
    OuterDiameterBracket,  // its bracket when the passes do not converge: No., low, high, balance
    ChannelBalance,        // the channel's coupled balance of the two pipes
};

// A value a step works with: what it is and the exact double the method used.
struct TraceValue {
    Term term = Term::SurfaceAlpha;
    double value = 0.0;

    bool operator==(const TraceValue&) const = default;
};

// One step of a method as an expert reads it: what is found, the values put
// into its formula, in order, and the result. A step that only states a
// figure (a value read from a table) has no formula; its terms say where the
// figure was looked up.
// Where a figure read from a table lies in it: the keys of the two rows and
// of the two columns it was interpolated between, each pair one key where
// the figure's own key is a key of the table.
struct TableSpan {
    double rowLow = 0.0;
    double rowHigh = 0.0;
    double colLow = 0.0;
    double colHigh = 0.0;

    bool operator==(const TableSpan&) const = default;
};

struct TraceStep {
    StepId id = StepId::SurfaceAlpha;
    std::vector<TraceValue> terms;
    TraceValue result;

    bool operator==(const TraceStep&) const = default;
};

// One pass of an iteration: the values it came to, in the order of the
// iteration's columns.
struct TracePass {
    std::vector<double> values;

    bool operator==(const TracePass&) const = default;
};

// An iteration the method ran (the diameter solver, the channel's coupled
// balance) with its passes.
struct TraceIteration {
    IterationId id = IterationId::OuterDiameter;
    std::vector<TracePass> passes;

    bool operator==(const TraceIteration&) const = default;
};

// One entry of the record: a step or an iteration, in the order the method
// worked them.
struct TraceEntry {
    bool isIteration = false;
    TraceStep step;
    TraceIteration iteration;
    // A step's figure read from a table: the rows and columns it came from.
    std::optional<TableSpan> span;

    bool operator==(const TraceEntry&) const = default;
};

// The record of one run of a method: every step and every iteration, with
// exactly the doubles it used. A method keeps one only when asked to (a
// protocol is written); the calculation is the same either way.
struct MethodTrace {
    std::vector<TraceEntry> entries;

    bool operator==(const MethodTrace&) const = default;
};

}  // namespace rezadiv
