/*
 * Orders cylinder sizes and turns the cylinder proposal of a finished run into the product shown
 * for the pipe, with its check in words.
 */
#include "calc/PipeProduct.h"

#include "text/CylinderNotes.h"
#include "text/CylinderText.h"

namespace rezadiv {

bool SmallerSize(const CylinderSize& a, const CylinderSize& b) {
    // Thickness decides only between equal inner diameters: 57 by 80 comes before 76 by 30.
    return a.innerDiameterMm != b.innerDiameterMm ? a.innerDiameterMm < b.innerDiameterMm
                                                  : a.thicknessMm < b.thicknessMm;
}

PipeProduct ProposeProduct(const PipeRun& run) {
    const CylinderProposal& proposal = run.proposal;
    PipeProduct product;
    product.cylinder = proposal.cylinder;
    product.check = proposal.check;
    product.note = NoCylinderNote(proposal);
    product.pipeDiameterM = proposal.pipeDiameterM;
    product.vapourBarrier = proposal.vapourBarrier;
    // Without both a cylinder and a check, the texts stay empty and checkHolds stays none, which
    // is distinct from a check that failed.
    if (proposal.cylinder && proposal.check) {
        product.checkLine = CheckFigures(*proposal.check);
        product.checkHolds = Holds(*proposal.check);
        product.checkVerdict = CheckVerdict(*proposal.check);
    }
    return product;
}

}  // namespace rezadiv
