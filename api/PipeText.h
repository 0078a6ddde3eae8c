#pragma once

#include <string>

#include "document/Project.h"
#include "document/ProjectTotals.h"

namespace rezadiv::api {

// One calculation as the window shows it: the messages, the result line,
// and the lines of the cylinder to order below the inputs.
std::string OutcomeText(const CalcOutcome& outcome);

// The calculation by all criteria as plain text: each criterion that applied
// with its messages and result line, then the thickness required and the
// governing criterion, then the cylinder and its check as the window shows them.
std::string AllCriteriaText(const PipeRun& run);

// One row of a project as a line of the list, its messages and the other
// criteria its cylinder fails indented below it.
std::string PipeRowText(std::size_t index, const PipeRow& row, const PipeResult& result);

// The cylinders by size and their sum, then the object's annual heat loss.
std::string TotalsText(const ObjectTotals& totals);

}  // namespace rezadiv::api
