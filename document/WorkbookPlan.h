#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/Project.h"

namespace rezadiv {

// The pipe list's workbook as data, with no library behind it: what each
// writer of an .xlsx file (the desktop's, the browser page's) puts into it,
// so that both write the same sheets, cells, numbers and print setup.

// How a cell looks; a number takes the number format of its column.
enum class CellLook { Plain, Bold, Head };

struct WorkbookCell {
    std::uint32_t row = 0;     // from 0
    std::uint16_t column = 0;  // from 0
    std::variant<std::string, double> value;
    CellLook look = CellLook::Plain;
};

struct WorkbookColumn {
    int width = 0;             // in characters of the default face
    std::string numberFormat;  // "0.0", "0", "General"
};

struct WorkbookRowHeight {
    std::uint32_t row = 0;
    double points = 0;
};

// The cells an autofilter spans, both corners included.
struct WorkbookRange {
    std::uint32_t firstRow = 0;
    std::uint16_t firstColumn = 0;
    std::uint32_t lastRow = 0;
    std::uint16_t lastColumn = 0;
};

// How a sheet prints: landscape on a paper of Excel's numbering, so many
// pages wide (0: as many as it takes down), the rows and columns repeated on
// every page.
struct WorkbookPrint {
    int paper = 0;
    int pagesWide = 0;
    int pagesHigh = 0;
    std::uint32_t repeatRow = 0;
    std::uint16_t repeatColumnsTo = 0;  // columns 0 to this one
};

struct WorkbookSheet {
    std::string name;
    std::vector<WorkbookColumn> columns;
    std::vector<WorkbookRowHeight> heights;
    std::uint32_t frozenRows = 0;
    std::optional<WorkbookRange> filter;
    std::optional<WorkbookPrint> print;
    // In the order they are written; no cell for an empty text.
    std::vector<WorkbookCell> cells;
};

// What a file manager or Excel's properties show.
struct WorkbookProperties {
    std::string title;
    std::string subject;
    std::string author;
    std::string comments;
};

struct WorkbookPlan {
    WorkbookProperties properties;
    std::vector<WorkbookSheet> sheets;
};

// The list's workbook: a sheet of the list with numeric cells and the units
// in the heads, and a sheet of the cylinders to order.
WorkbookPlan ProjectWorkbookPlan(const Project& project);

}  // namespace rezadiv
