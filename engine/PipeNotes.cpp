/*
 * Temperature tests that ProposeCylinder runs on a pipe's coolant.
 */
#include "engine/PipeNotes.h"

#include "engine/StandardProducts.h"

namespace rezadiv {

bool CylinderRatedFor(double coolant) {
    return coolant >= CylinderLowestTemp && coolant <= CylinderHighestTemp;
}

// At equal temperatures no barrier is needed.
bool NeedsVapourBarrier(double coolant, double air) {
    return coolant < air;
}

}  // namespace rezadiv
