#pragma once

#include <string_view>

#include "workspace/CellEdit.h"

namespace rezadiv::web {

// The calculation on the page's screen as a row of the pipe list: the type of
// a request and every value and option it gives, each typed into the row's
// cell by the list's rules. The row, or the refusal the list window gives for
// the first cell it cannot take ("Температура воздуха: нужно число").
CellEdit ScreenRow(std::string_view requestJson);

}  // namespace rezadiv::web
