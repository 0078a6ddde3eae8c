#pragma once

#include <string_view>
#include <vector>

#include "document/Project.h"
#include "document/ProjectJsonChecks.h"

// Which version of the project file holds what. Version 1 holds only the
// inputs a row's calculation reads, no site and no factor of additional
// losses; a file is written in the lowest version that holds all of it.

namespace rezadiv::projectfile {

// The lowest version of the file that holds the header and the rows.
int LowestVersionHolding(const ProjectHeader& header, const std::vector<PipeRow>& rows);

// A key of the top of a file that only version 2 holds: its value, none
// when the file has no such key, or the refusal of it in a version 1 file.
struct SecondVersionField {
    const Json* value = nullptr;
    Error refusal;
};

SecondVersionField FindSecondVersionField(const Json& json, std::string_view name, int version);

}  // namespace rezadiv::projectfile
