#pragma once

#include <compare>
#include <optional>
#include <string>

#include "workspace/Governing.h"

namespace rezadiv {

// A standard cylinder: inner diameter and wall thickness in millimetres.
struct CylinderSize {
    int innerDiameterMm = 0;
    int thicknessMm = 0;

    auto operator<=>(const CylinderSize&) const = default;
};

// The product proposed for a pipe after its calculation, and its check.
struct PipeProduct {
    std::optional<CylinderSize> cylinder;
    std::string note;                // why there is no cylinder, or empty
    std::string checkLine;           // the check at the cylinder as the window shows it
    std::optional<bool> checkHolds;  // none without a cylinder
    double pipeDiameterM = 0.0;      // the pipe's own outer diameter d
};

// The cylinder and its check for the governing criterion of a run.
PipeProduct ProposeProduct(const PipeRun& run);

}  // namespace rezadiv
