#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CalcFrontend.h"
#include "workspace/CalcInputTable.h"
#include "workspace/Calculation.h"

namespace rezadiv {

// The inputs of one pipe as numbers and options, named as the input table
// names them. An input not given keeps the start value of the window, as on
// the command line.
struct PipeInputs {
    using Map = std::map<std::string, double, std::less<>>;
    Map values;  // "air" -> 5, "diameter" -> 108
    std::optional<bool> indoors;
    std::optional<bool> metalCover;
    std::optional<bool> over5000Hours;
    std::optional<int> region;

    bool operator==(const PipeInputs&) const = default;

    // The value given under that name, if any.
    std::optional<double> Given(std::string_view name) const;
};

// The shortest text that the box rules read back as exactly this number.
std::string BoxTextOf(double value);

// The calculation of type 1 to 5 on these inputs: every value the type reads
// goes into the box of its field, every option the type reads is passed on;
// the inputs the type does not read are left out.
CalcInputs InputsForType(const PipeInputs& inputs, int calcType);

// The value a calculation reads for the input: the one given, else the start
// text of its first box.
double ValueOrStart(const PipeInputs& inputs, const InputSpec& input);

// The options as a calculation of that type (or AllCriteria, 0) reads them:
// those given, the start options of the window for the others.
CalcOptions OptionsOrStart(const PipeInputs& inputs, int calcType);

}  // namespace rezadiv
