/*
 * Turns a cylinder proposal into cell texts; the cylinder and its check are tested apart, and the
 * one that is absent gives an empty cell.
 */
#include "cli/BatchCells.h"

namespace rezadiv::cli {

std::string CylinderCell(const CylinderProposal& proposal) {
    if (!proposal.cylinder) {
        return {};
    }
    return std::to_string(proposal.cylinder->innerDiameterMm) + "x" +
           std::to_string(proposal.cylinder->thicknessMm);
}

std::string CheckHoldsCell(const CylinderProposal& proposal) {
    if (!proposal.check) {
        return {};
    }
    return Holds(*proposal.check) ? "да" : "нет";
}

}  // namespace rezadiv::cli
