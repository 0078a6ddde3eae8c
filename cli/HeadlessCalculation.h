#pragma once

#include <string>
#include <vector>

#include "cli/CalcRequest.h"
#include "workspace/CalcState.h"

namespace rezadiv::cli {

// What the window would show for one calculation.
struct CalcOutcome {
    int type = 0;
    std::vector<std::string> messages;  // the information boxes, in order
    std::string resultLine;
    double thickness = 0.0;  // m
    bool stopped = false;    // ended with a message rather than a thickness
    CalcState state;         // the whole state afterwards, for the report
    int region = 0;
};

// Runs the request on a fresh start screen: every box holds its start text
// except the values given, every option its start value except those given.
CalcOutcome RunHeadless(const CalcRequest& request);

}  // namespace rezadiv::cli
