/*
 * Tells inputs that were given from those left to a start value. SourcesOf copies the given ids,
 * options and supports; Given looks them up, but for the window answers true without the sets.
 */
#include "calc/InputSources.h"

#include "calc/PipeInputs.h"

namespace rezadiv {

bool InputSources::Given(InputId id) const {
    return in == GivenIn::Window || values.contains(id);
}

bool InputSources::Given(OptionId id) const {
    return in == GivenIn::Window || options.contains(id);
}

InputSources SourcesOf(const PipeInputs& inputs, GivenIn in) {
    InputSources sources;
    sources.in = in;
    for (const auto& [id, value] : inputs.values) {
        sources.values.insert(id);
    }
    for (const OptionRow& row : OptionRows()) {
        if (IsOptionGiven(inputs, row.id)) {
            sources.options.insert(row.id);
        }
    }
    sources.supports = inputs.supports;
    return sources;
}

}  // namespace rezadiv
