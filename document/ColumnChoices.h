#pragma once

#include <string>
#include <vector>

#include "calc/OptionTable.h"
#include "document/ProjectColumn.h"

namespace rezadiv {

// The texts a choice column offers (calculation, options, region), in order;
// empty for other columns.
std::vector<std::string> CellChoices(const ProjectColumn& column);

// The words of an option as the list shows them: for the flag set, then
// cleared; the region has none.
using ChoiceWords = OptionWords;
const ChoiceWords& ChoiceWordsOf(OptionId option);

}  // namespace rezadiv
