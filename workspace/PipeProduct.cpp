#include "workspace/PipeProduct.h"

#include "workspace/CylinderText.h"

namespace rezadiv {

namespace {

// The criterion whose proposal the pipe takes: the governing one, or for a
// single type its only run, which may propose nothing and say why.
const CriterionRun* ProposingCriterion(const PipeRun& run) {
    if (const CriterionRun* governing = run.Governing()) {
        return governing;
    }
    return run.calculation != AllCriteria && run.criteria.size() == 1 ? &run.criteria[0] : nullptr;
}

}  // namespace

// Equal sizes give false both ways, as sorted searches require: 108 x 50 comes before 108 x 60,
// and both before 114 x 40.
bool SmallerSize(const CylinderSize& a, const CylinderSize& b) {
    return a.innerDiameterMm != b.innerDiameterMm ? a.innerDiameterMm < b.innerDiameterMm
                                                  : a.thicknessMm < b.thicknessMm;
}

PipeProduct ProposeProduct(const PipeRun& run) {
    PipeProduct product;
    const CriterionRun* criterion = ProposingCriterion(run);
    if (criterion == nullptr) {
        if (!run.stopped) {
            product.note = NoInsulationByAllCriteria;
        }
        return product;
    }
    const CylinderProposal& proposal = criterion->outcome.proposal;
    product.cylinder = proposal.cylinder;
    product.check = proposal.check;
    product.note = proposal.note;
    product.pipeDiameterM = proposal.pipeDiameterM;
    if (proposal.cylinder && proposal.check) {
        // The second line of the window's proposal holds the figures.
        const std::vector<std::string> lines = ProposalLines(proposal);
        product.checkLine = lines.size() > 1 ? lines[1] : std::string();
        product.checkHolds = Holds(*proposal.check);
        product.checkVerdict = CheckVerdict(*proposal.check);
    }
    return product;
}

}  // namespace rezadiv
