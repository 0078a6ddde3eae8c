#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/Governing.h"
#include "calc/PipeInputs.h"

namespace rezadiv {

// A pipe of one calculation keeps its calculation and its cylinder, yet the
// pipe must still meet every other criterion that applies to it, by the rule
// of the calculation by all criteria: a steam pipe insulated to its surface
// temperature may lose more heat than the norms allow.

// A criterion that the pipe's insulation does not meet.
struct UnmetCriterion {
    int type = 0;  // the criterion, 1 to 4
    // The thickness that criterion needs, m; none when its run stopped, so
    // that whether the insulation meets it is not known.
    std::optional<double> thickness;
    std::string stop;  // why its run stopped, its lines joined; empty otherwise

    bool operator==(const UnmetCriterion&) const = default;
};

// The other criteria of a pipe of one calculation.
struct OtherCriteria {
    // The same pipe by all criteria, each at the air that calculation chooses
    // for it; no criteria for a pipe by all criteria, for the channel, whose
    // pipes lie in the ground rather than in air, and for a run that stopped.
    PipeRun criteria;
    // In the order of the criteria: every other one that applies to the
    // pipe, and of them those the insulation fails or that could not be
    // calculated.
    std::vector<int> checked;
    std::vector<UnmetCriterion> unmet;
};

// The inputs of the same pipe by all criteria: every value and option the
// type reads as it reads them (given, else its start), the options it always
// sets set, the season as the type reads it (its start where it reads none),
// and for freezing the water as the pipe's medium.
PipeInputs SamePipeByAllCriteria(int type, const PipeInputs& inputs);

// Checks the insulation of `run`, a run of one calculation on `inputs`,
// against every other criterion that applies to the pipe: the criteria's own
// runs by all criteria, not a copy of them. The insulation fails a criterion
// that needs more than it holds (the cylinder's thickness, else the
// calculation's own thickness), or whose check at the cylinder fails.
OtherCriteria CheckOtherCriteria(const PipeRun& run, const PipeInputs& inputs);

// The note on a criterion not met: "не выполняется по нормам теплового
// потока: требуется 61,6 мм"; for one that stopped, "не проверено по нормам
// теплового потока: " and why.
std::string UnmetNote(const UnmetCriterion& unmet);

// Every note of the list, joined by "; "; empty for none.
std::string UnmetNotes(const std::vector<UnmetCriterion>& unmet);

}  // namespace rezadiv
