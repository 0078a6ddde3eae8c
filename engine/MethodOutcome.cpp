/*
 * Gives the calculation methods their common endings, so that a run which stops here leaves a zero
 * thickness in the record and no result on show.
 */
#include "engine/MethodOutcome.h"

#include <cmath>

#include "engine/Messages.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

void RefuseInputs(CalcContext& ctx, std::string_view message) {
    ctx.frontend.ShowNoResult();
    ctx.record[Thickness] = 0.0;
    ctx.frontend.InfoBox(message, MessageSeverity::Stop);
}

void StopWithMessage(CalcContext& ctx, std::string_view message) {
    ctx.frontend.InfoBox(message, MessageSeverity::Stop);
    ctx.record[Thickness] = 0.0;
    ctx.frontend.ShowNoResult();
}

bool IsShowableThickness(double thickness) {
    // The check is made in millimetres because a finite number of metres can still overflow there:
    // 1e306 m becomes infinite.
    return std::isfinite(thickness * 1000.0);
}

void FinishWithDiameter(CalcContext& ctx, double outerDiameter, double pipeDiameter) {
    // The insulation lies on both sides of the pipe, so diameters of 0.2 and 0.1 m give 0.05 m.
    const double thickness = (outerDiameter - pipeDiameter) * 0.5;
    // Tracing comes before the check, so a run that ends as infeasible still records the thickness
    // it reached.
    if (ctx.trace != nullptr) {
        TraceThickness(ctx.trace, outerDiameter, pipeDiameter, thickness);
    }
    if (!IsShowableThickness(thickness)) {
        StopWithMessage(ctx, messages::Infeasible);
        return;
    }
    ctx.record[Thickness] = thickness;
    ctx.frontend.ShowResult(thickness);
}

}  // namespace rezadiv
