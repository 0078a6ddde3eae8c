#pragma once

#include <string_view>

#include "document/CellEdit.h"

namespace rezadiv::web {

// The calculation on the page's screen as a row of the pipe list: the type of
// a request and every value and option it gives, read once by the request's
// rules (api/PageRequest.h). The row, or the page's refusal of the request
// ("Температура воздуха: нужно число").
CellEdit ScreenRow(std::string_view requestJson);

}  // namespace rezadiv::web
