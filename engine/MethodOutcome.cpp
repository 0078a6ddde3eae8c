/*
 * Turns the end of a calculation into a MethodResult and writes the matching thickness to the
 * record. Each ending goes through RefuseInputs, the first StopWith or FinishWithThickness, which
 * set the slot to zero on a stop and to the figure otherwise. A result therefore carries either a
 * stop or a thickness, not both.
 */
#include "engine/MethodOutcome.h"

#include <cmath>

#include "engine/Conductivity.h"
#include "engine/TraceSteps.h"

namespace rezadiv {

MethodResult RefuseInputs(CalcRecord& record, StopReason reason) {
    record[Thickness] = 0.0;
    MethodResult result;
    result.stop = MethodStop{StopStage::Refused, reason, {}};
    return result;
}

MethodResult StopWith(CalcRecord& record, MethodStop stop, const MethodValues& values) {
    record[Thickness] = 0.0;
    MethodResult result;
    result.values = values;
    // Overrides the stage the caller passed, so a stop filled in elsewhere still counts as one
    // after the start.
    stop.stage = StopStage::Stopped;
    result.stop = stop;
    return result;
}

MethodResult StopWith(CalcRecord& record, StopReason reason, const MethodValues& values) {
    return StopWith(record, MethodStop{StopStage::Stopped, reason, {}}, values);
}

MethodResult StopAboveConductivityLaw(CalcRecord& record, double meanTemp) {
    return StopWith(
        record,
        MethodStop{
            StopStage::Stopped, StopReason::AboveConductivityLaw, {ConductivityLawEnd, meanTemp}},
        {});
}

MethodResult FinishWithThickness(CalcRecord& record, double thickness, const MethodValues& values) {
    record[Thickness] = thickness;
    MethodResult result;
    result.thickness = thickness;
    result.values = values;
    return result;
}

bool IsShowableThickness(double thickness) {
    // 1e306 m is finite, but times 1000 it overflows to infinity and fails.
    return std::isfinite(thickness * 1000.0);
}

MethodResult FinishWithDiameter(CalcRecord& record, double outerDiameter, double pipeDiameter,
                                const MethodValues& values, MethodTrace* trace) {
    const double thickness = (outerDiameter - pipeDiameter) * 0.5;
    if (trace != nullptr) {
        TraceThickness(trace, outerDiameter, pipeDiameter, thickness);
    }
    // Only a non-finite figure stops here; a zero or negative thickness goes through as a result.
    if (!IsShowableThickness(thickness)) {
        return StopWith(record, StopReason::Infeasible, values);
    }
    return FinishWithThickness(record, thickness, values);
}

}  // namespace rezadiv
