#pragma once

#include <optional>
#include <set>

#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "engine/AdditionalLoss.h"

namespace rezadiv {

struct PipeInputs;

// Where the inputs of a calculation came from, so that its protocol can say
// of every figure whether it was given or is the program's start value.

// Who gave the inputs.
enum class GivenIn {
    Window,   // the boxes of the main window: every input is given there
    Request,  // the tool's command line or the page's form
    List,     // a row of the pipe list, typed or read from the project file
};

struct InputSources {
    GivenIn in = GivenIn::Window;
    std::set<InputId> values;    // the values given; not read for the window
    std::set<OptionId> options;  // the options given; not read for the window
    std::optional<Supports> supports;  // the supports given, if any

    bool Given(InputId id) const;
    bool Given(OptionId id) const;
};

// What the inputs hold as given, before any start value stands in.
InputSources SourcesOf(const PipeInputs& inputs, GivenIn in);

}  // namespace rezadiv
