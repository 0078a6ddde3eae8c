#pragma once

#include <string>

#include "document/WorkbookPlan.h"

namespace rezadiv::web {

// A workbook's plan as the page's writer reads it:
// {"properties": {"title", "subject", "author", "comments"},
//  "sheets": [{"name", "columns": [{"width", "format"}], "heights": [[row, points]],
//              "frozen_rows", "filter": [r1, c1, r2, c2] | null,
//              "print": {"paper", "pages_wide", "pages_high", "repeat_row",
//                        "repeat_columns_to"} | null,
//              "cells": [[row, column, value, look]]}]}
// Rows and columns count from 0; a value is a JSON number or a text; a look
// is "plain", "bold" or "head".
std::string WorkbookJson(const WorkbookPlan& plan);

}  // namespace rezadiv::web
