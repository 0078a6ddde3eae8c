#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/CalcState.h"

namespace rezadiv {

// Every input a calculation can read, named as the headless tool and the
// project file spell them. The screens, the tool, the project file and the
// pipe list all ask this one table which type reads what.
enum class InputKind {
    Value,   // a number typed into a box
    Choice,  // an option with two words
    Region,  // the region list, 0 to 5 or the region's name
};

struct InputSpec {
    std::string_view name;  // without dashes: "air", "no-flow-hours", "location"
    InputKind kind;
    std::string_view unit;     // of a value, as the help prints it
    std::string_view meaning;  // a short English description for the help
    // A value: the fields that can hold it; a type reads the first of them its screen shows.
    std::array<int, 2> fields;
    // A choice: the word for the flag set and the word for it cleared.
    std::string_view setWord;
    std::string_view clearWord;
    // A choice: the per-type flag of the calculation state it sets.
    std::array<int, CalcTypeCount> CalcState::*flags = nullptr;
};

// The whole table, values first, in the order of the help.
std::span<const InputSpec> InputTable();

// The input of that name, or nullptr.
const InputSpec* FindInput(std::string_view name);

// The value input that a box field holds, or nullptr for a field that is no
// input (the norm of type 1, which the calculation fills in).
const InputSpec* InputOfField(int field);

// The field that calculation type `calcType` reads a value into, or 0 when
// the type does not read it (always 0 for choices and the region).
int InputField(const InputSpec& input, int calcType);

// True when calculation type `calcType` reads the input.
bool ReadsInput(const InputSpec& input, int calcType);

// The types 1 to 5 that read the input, in order.
std::vector<int> TypesReading(const InputSpec& input);

// A choice's word as the flag it sets: true for setWord, false for
// clearWord, nothing for any other text.
std::optional<bool> ParseChoiceWord(const InputSpec& input, std::string_view word);

// What calculation type `calcType` reads for the input when it is not given,
// as the window starts: a value's start text, a choice's word, or the region's
// item number and name ("0 Европейские районы"). Empty when the type does not
// read the input.
std::string StartValue(const InputSpec& input, int calcType);

// The region item for "0".."5" or the exact name of a region.
std::optional<int> ParseRegion(std::string_view text);

}  // namespace rezadiv
