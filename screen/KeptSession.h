#pragma once

#include <map>
#include <string>

#include "screen/CalcState.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// The settings of the window between runs: a key, "type3/coolant-temp",
// and its text. Numbers are written in plain decimals with a point and read
// back the same in every locale; options in the words of the tool and the
// project file.
using KeptSettings = std::map<std::string, std::string>;

// What the window keeps of its session: the site, the region, each type's
// options, and the inputs of every type it has calculated or restored; the
// boxes are those of the type on the screen, kept as far as they read.
KeptSettings KeepSession(const CalcState& state, const InputBoxes& boxes);

// The session of the last run into a state at its start values. Whatever
// does not read, is not the program's, or names a value its input cannot
// take is left at its start value: a foreign or damaged setting never shows
// on the screen. A restored type is marked in KeptFlag.
void RestoreSession(CalcState& state, const KeptSettings& kept);

// The boxes of a restored type that has not been calculated since, each in
// the shortest form of its number: "150", "0,25".
void WriteKeptBoxes(const CalcState& state, InputBoxes& boxes);

// The start values of every box: what "Новый расчет" writes back.
void WriteStartBoxes(InputBoxes& boxes);

}  // namespace rezadiv
