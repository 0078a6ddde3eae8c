#pragma once

#include <optional>
#include <string>

#include "calc/Governing.h"
#include "engine/ProductSelection.h"

namespace rezadiv {

// A standard cylinder: inner diameter and wall thickness in millimetres.
using CylinderSize = Cylinder;

// Orders sizes by inner diameter, then thickness.
bool SmallerSize(const CylinderSize& a, const CylinderSize& b);

// The product proposed for a pipe after its calculation, and its check.
struct PipeProduct {
    std::optional<CylinderSize> cylinder;
    std::optional<InsulationCheck> check;  // present exactly when a cylinder is
    std::string note;                      // why there is no cylinder, or empty
    std::string checkLine;                 // the figures of the check, decimal commas
    std::string checkVerdict;              // whether it holds, in words; empty without one
    std::optional<bool> checkHolds;        // none without a cylinder
    double pipeDiameterM = 0.0;            // the pipe's own outer diameter d
    bool vapourBarrier = false;            // the insulation needs a vapour barrier
};

// The cylinder and its check that a run proposed (PipeRun::proposal), with
// the check in words for the list.
PipeProduct ProposeProduct(const PipeRun& run);

}  // namespace rezadiv
