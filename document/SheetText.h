#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rezadiv {

// A block of cells as a spreadsheet puts it on the clipboard and takes it
// back: a tab between cells, a line end (CR LF) after every row, the last one
// included; a cell that holds a tab, a line break or starts with a quote is
// quoted, its quotes doubled.
using SheetRows = std::vector<std::vector<std::string>>;

// Any line end is taken (CR LF, LF, CR); one line end after the last row
// makes no row of its own.
SheetRows ReadSheetText(std::string_view text);
std::string WriteSheetText(const SheetRows& rows);

}  // namespace rezadiv
