#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "workspace/CalcOutcome.h"
#include "workspace/CalcState.h"

namespace rezadiv {

// One calculation asked for without a window: its type, the box texts that
// differ from the start screen, and the options that differ from the start.
struct CalcInputs {
    int type = 0;
    std::vector<std::pair<int, std::string>> texts;  // field number, box text
    std::optional<bool> indoors;
    std::optional<bool> metalCover;
    std::optional<bool> over5000Hours;
    std::optional<int> region;
};

// A calculation and the whole state it left, for a report of it.
struct CalcRun {
    CalcState state;
    CalcOutcome outcome;
};

// Runs the calculate command of the type on a fresh start screen: every box
// holds its start text except the texts given, every option its start value
// except those given. The same command as the window's button.
CalcRun RunCalculation(const CalcInputs& inputs);

}  // namespace rezadiv
