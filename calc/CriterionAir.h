#pragma once

#include <optional>

#include "calc/Calculation.h"
#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "engine/Criterion.h"
#include "engine/DesignAir.h"

namespace rezadiv {

// The air each criterion of a pipe calculates with, chosen by one rule
// (DesignAirFor) for every front end.

// By all criteria: the air given for the criterion ("air-norms",
// "air-surface", "air-freezing"); outdoors, the site's figure the criterion
// takes at the inputs' site; else the pipe's air (indoors the room's). The source is Given for
// an air the designer typed, the pipe's air too, and Start only where the
// start value of the air box stood in.
DesignAir CriterionAir(Criterion criterion, const PipeInputs& inputs);

// The same for the options the calculation by all criteria reads from the
// inputs (OptionsOrStart), found once for every criterion of a pipe.
DesignAir CriterionAir(Criterion criterion, const PipeInputs& inputs, const OptionChoices& options);

// One type alone: the air typed into its box; outdoors, the site's figure
// its criterion takes; else the start value of the box. None for a type
// without an air box (the channel).
std::optional<DesignAir> TypeAir(const CalcInputs& inputs);

// True when the inputs give the air of some criterion alone.
bool GivesCriterionAir(const PipeInputs& inputs);

// True for a calculation the building site can give an air: the types whose
// criterion takes a figure of the site (norms, surface temperature,
// freezing) and the calculation by all criteria.
bool TakesSiteAir(Calculation calculation);

}  // namespace rezadiv
