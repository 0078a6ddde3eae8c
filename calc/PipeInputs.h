#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calc/CalcFrontend.h"
#include "calc/CalcTypes.h"
#include "calc/Calculation.h"
#include "calc/InputRules.h"
#include "calc/OptionTable.h"
#include "engine/AdditionalLoss.h"
#include "engine/ClimateStations.h"
#include "text/NumberRules.h"

namespace rezadiv {

// The inputs of one pipe as numbers, options and the building site: what the
// window, the tool, the page and the pipe list all build, and every
// calculation of a pipe takes. A single type of the tool takes the start
// value of the window for an input not given; the list and every criterion
// by all criteria take none, and name it (BlankInputs).
struct PipeInputs {
    using Map = std::map<InputId, double>;
    Map values;  // InputId::Air -> 5, InputId::Diameter -> 108
    std::optional<bool> indoors;
    std::optional<bool> metalCover;
    std::optional<bool> over5000Hours;
    std::optional<int> region;
    std::optional<bool> heatingSeason;
    std::optional<bool> serviceZone;
    // How the pipe is held, for K of its additional losses; a K given
    // (InputId::LossK) stands over it.
    std::optional<Supports> supports;
    // The building site, or none. A pipe of the list keeps none of its own:
    // it is calculated at the project's site (InputsAtSite).
    const ClimateStation* site = nullptr;

    bool operator==(const PipeInputs&) const = default;

    // The value given for the input, if any; by the tool's name where an
    // edge holds a name (a list column), nothing for a name of no value.
    std::optional<double> Given(InputId id) const;
    std::optional<double> Given(std::string_view name) const;
};

// The flag that holds the choice (every option but the region), or nullptr.
std::optional<bool>* ChoiceFlag(PipeInputs& inputs, OptionId id);
const std::optional<bool>* ChoiceFlag(const PipeInputs& inputs, OptionId id);

// True when the option is given; ClearOption takes it away.
bool IsOptionGiven(const PipeInputs& inputs, OptionId id);
void ClearOption(PipeInputs& inputs, OptionId id);

// The calculation of type 1 to 5 on these inputs: every value the type reads
// goes to its field as the number it is, every option the type reads and the
// site are passed on; the inputs the type does not read are left out, and
// the options not given are the start options of the type.
CalcInputs InputsForType(const PipeInputs& inputs, int calcType);

// The value a calculation reads for the input: the one given, else the start
// text of its first box.
double ValueOrStart(const PipeInputs& inputs, const InputSpec& input);
double ValueOrStart(const PipeInputs& inputs, InputId id);

// The first bound the inputs break for the calculation, each value as it
// reads it: the one given, or for a single type where start values stand in
// the start value; nothing when every bound holds.
const ValueBound* BrokenBound(const PipeInputs& inputs, Calculation calculation,
                              bool startValuesStandIn);

// K of the pipe's additional losses: the one given, else that of its
// supports by its nominal bore; without either, the types 1 and 5 take 1 (no
// supports, as their screens start) and the calculation by all criteria a
// steel pipe on movable supports.
double LossFactorOf(const PipeInputs& inputs, int calcType);

// The options as a calculation (or a type 1 to 5) reads them: those given,
// the region of the site's subject when none is given (SiteRegion), the
// start options of the window for the others.
OptionChoices OptionsOrStart(const PipeInputs& inputs, Calculation calculation);
OptionChoices OptionsOrStart(const PipeInputs& inputs, int calcType);

// True when the calculation (its number, 1 to 5 or all) reads a region and
// the one it reads came from the site's subject, none being given.
bool ReadsSiteRegion(const PipeInputs& inputs, int calculation);

}  // namespace rezadiv
