#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

#include "document/Project.h"

namespace rezadiv::web {

class ListHistory;

// What the page shows of the list, in the list window's texts: a row as its
// cells, whether each applies to the row's calculation, how it stands out;
// the summary under the table; the header with the site.

// The row at `index`: {"cells": [...], "applies": [...], "blank": {column:
// meaning}, "stopped", "partly", "tip"}. The cells follow ProjectColumns().
nlohmann::json RowJson(const Project& project, std::size_t index);

// The rows [from, from + count) that exist, as {"from", "rows": [...]}.
nlohmann::json RowsJson(const Project& project, std::size_t from, std::size_t count);

// The list without its rows: {"count", "header", "totals", "annual_loss",
// "undo", "redo", "modified"}, the header with the site's line, its station's
// id and its field's text, and the title block's fields under "title"
// by their file keys.
nlohmann::json SummaryJson(const Project& project, const ListHistory& history);

}  // namespace rezadiv::web
