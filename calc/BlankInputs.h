#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculation.h"
#include "calc/PipeInputs.h"

namespace rezadiv {

// The inputs a calculation needs and was not given, where no start value
// stands in for them: the list, the page and every criterion by all criteria
// give no result from a value nobody gave, and name what is missing.

// How the note on such a calculation starts: "не задано: температура
// теплоносителя и диаметр трубы".
inline constexpr std::string_view NotGivenNote = "не задано";

// What a calculation by all criteria lacks before any criterion can be
// decided: the coolant, the diameter and the pipe's air; a site gives the
// air outdoors only.
enum class AirLack {
    None,
    IndoorAir,  // indoors: the room's air, which no site gives
    AirOrSite,  // outdoors: the air or a site
};
struct LackingInputs {
    std::vector<const InputSpec*> values;  // the coolant, the diameter
    AirLack air = AirLack::None;

    bool Any() const { return !values.empty() || air != AirLack::None; }
};
LackingInputs LackOf(const PipeInputs& inputs);

// The inputs the type of the inputs reads that the rule it keeps requires
// and that have no value in its record's fields, in the order of its
// screen; none where the start values stand in.
std::vector<InputId> BlankInputs(const CalcInputs& inputs);

// True when the rule the inputs keep requires the input: no start value
// stands in for it.
bool IsRequired(const CalcInputs& inputs, const InputRow& row);

// "не задано: температура теплоносителя, диаметр трубы и толщина стенки".
std::string NotGivenText(std::span<const InputId> blanks);

// The same for what all criteria lack: the air named as the site can or
// cannot give it.
std::string NotGivenText(const LackingInputs& lacking);

}  // namespace rezadiv
