#pragma once

#include <array>

namespace rezadiv {

// The coefficient K of the additional heat losses through the supports and
// fittings of a pipe: the norms of heat-flux density are met by the pipe
// with its supports, so the method's thickness, the check of a cylinder and
// the annual loss all carry it (SP 61.13330.2012, table В.1).

// How the pipe is laid and held.
enum class Supports {
    Movable,      // steel pipe on movable supports
    Hangers,      // steel pipe on hangers
    NonMetal,     // non-metal pipe on movable or hanging supports
    ChannelLess,  // channel-less laying
};

inline constexpr int SupportsCount = 4;

// One row of the table: K of a laying over a range of nominal bores.
struct AdditionalLossRow {
    Supports supports;
    double boreFromMm;   // the least nominal bore of the row, mm
    double boreBelowMm;  // the row holds the bores below this, mm; 0: no bound
    double k;
};

extern const std::array<AdditionalLossRow, 5> AdditionalLossRows;

// K of a pipe laid so, of nominal bore `boreMm`, mm.
double AdditionalLossFactor(Supports supports, double boreMm);

}  // namespace rezadiv
