#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/RecommendedSurfaceTemp.h"
#include "workspace/CalcOutcome.h"
#include "workspace/CalcTypes.h"
#include "workspace/PipeInputs.h"

namespace rezadiv {

// True when the calculation reads the input. The calculation by all criteria
// reads every input of types 1 to 4 except the given surface temperature,
// which it sets itself.
bool CalculationReads(int calculation, const InputSpec& input);

// True when an input the row was not given stands in the list as the start
// value its calculation reads. A single calculation always reads it; by all
// criteria whether a criterion reads it depends on the others (humidity only
// for condensation, the wall and the water only for freezing), so an input
// not given stays blank there rather than look as if it were given.
bool ShowsStartValues(int calculation);

// The value the list shows for an input: the one given, else the start value
// where ShowsStartValues; none when the calculation does not read the input.
std::optional<double> ValueAsRead(int calculation, const PipeInputs& inputs,
                                  const InputSpec& input);

// By all criteria, when no criterion asks for insulation.
inline constexpr std::string_view NoInsulationByAllCriteria =
    "изоляция по этим критериям не требуется";

// One criterion that applied, run exactly as its type runs.
struct CriterionRun {
    int type = 0;
    CalcOutcome outcome;
};

// What a pipe's calculation came to. For a single type, the one run; by all
// criteria, every criterion that applied, in the order norms (1), surface
// temperature (3), condensation (2), freezing (4).
struct PipeRun {
    int calculation = AllCriteria;
    std::vector<CriterionRun> criteria;
    // The criterion that sets the thickness: the largest thickness among the
    // criteria that ran without stopping, the first of them on a tie. None
    // when no thickness above zero came out.
    std::optional<std::size_t> governing;
    double thickness = 0.0;  // m; the governing criterion's, 0 without one
    // No criterion ran to the end although one applied: every one of them stopped.
    bool stopped = false;
    // What the pipe's calculation proposes, as its run proposed it: the
    // governing criterion's cylinder and check (for a single type, its one
    // run's, which may say why there is none); by all criteria without a
    // thickness, the note that no criterion asks for insulation, unless
    // every criterion stopped.
    CylinderProposal proposal;

    const CriterionRun* Governing() const;
    // Every message of every criterion, in order.
    std::vector<CalcMessage> Messages() const;
    // True when any criterion stopped with a message.
    bool AnyStopped() const;
};

// The criterion that governs: the largest thickness above zero among those
// that ran without stopping, the first of them on a tie; none without one.
std::optional<std::size_t> GoverningIndex(const std::vector<CriterionRun>& criteria);

// Runs the pipe's calculation: one type (1 to 5) or all criteria.
PipeRun RunPipeCalculation(int calculation, const PipeInputs& inputs);

}  // namespace rezadiv
