#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/Project.h"

namespace rezadiv {

// What a column of the pipe list shows. The list window, the spreadsheet,
// the CSV file and the printed list all take their columns from one table.
enum class ColumnKind {
    RowNumber,
    Mark,
    Description,
    Length,
    Calculation,
    Value,   // a number of the input table, named by `input`
    Choice,  // a two-word option of the input table, named by `input`
    Region,
    Thickness,
    Governing,
    Cylinder,
    Check,
    CylinderCount,
    Volume,
    Messages,
};

struct ProjectColumn {
    ColumnKind kind;
    std::string_view input;    // the input's name for values and options, else empty
    std::string_view caption;  // Russian
    std::string_view unit;     // Russian, empty for a text or a count without unit
    int decimals = -1;         // digits shown after the comma; -1 shows a number as typed
};

// Every column in the order of the list.
std::span<const ProjectColumn> ProjectColumns();

// The caption of the column of a value input, without its unit, as the list
// names the input: "Температура теплоносителя"; empty for no such column.
std::string_view InputCaption(std::string_view input);

// The caption with its unit: "Длина, м".
std::string ColumnHeader(const ProjectColumn& column);

// True for the columns the designer types into; the others are computed.
bool IsEditable(const ProjectColumn& column);

// True when the row has this cell: an input its calculation reads, or any
// other column. A cell that does not apply is shown empty and not edited.
bool CellApplies(const ProjectColumn& column, const PipeRow& row);

// One row of the list as the columns read it; `index` counts from 0.
struct ProjectCell {
    std::size_t index;
    const PipeRow& row;
    const PipeResult& result;
};

// The cell as the list shows it (decimal comma); empty where it does not apply.
// An input not given shows the start value its calculation reads.
std::string CellText(const ProjectColumn& column, const ProjectCell& cell);

// The cell as a number for a spreadsheet, or nothing for a text or an empty cell.
std::optional<double> CellNumber(const ProjectColumn& column, const ProjectCell& cell);

// The texts a choice column offers (calculation, options, region), in order;
// empty for other columns.
std::vector<std::string> CellChoices(const ProjectColumn& column);

// A typed text applied to a copy of the row: the edited row, or why not.
// Numbers follow the box rules (a point or a comma) but must be whole
// numbers; an empty input or option goes back to its start value.
struct CellEdit {
    std::optional<PipeRow> row;
    std::string error;
};
CellEdit EditCell(const ProjectColumn& column, const PipeRow& row, std::string_view text);

// The materials summary: one line per cylinder size, and a last line of the sums.
enum class TotalKind { InnerDiameter, Thickness, Count, Volume };

struct TotalsColumn {
    TotalKind kind;
    std::string_view caption;
    std::string_view unit;
    int decimals;
};

std::span<const TotalsColumn> TotalsColumns();
std::string ColumnHeader(const TotalsColumn& column);

// The caption of the line of sums, in the first column.
inline constexpr std::string_view TotalsSumCaption = "Итого";

// The line of sums: every cylinder and every cubic metre, size left at zero.
CylinderTotal SumOfTotals(const std::vector<CylinderTotal>& totals);

// The summary as the window and the printed list show it, size in one text:
// "57 × 40", "30", "0,439" for each size, then "Итого" with the sums.
struct TotalLine {
    std::string size;
    std::string cylinders;
    std::string volume;
};
std::vector<TotalLine> TotalLines(const std::vector<CylinderTotal>& totals);

// A cell of the summary; the line of sums has no diameter and no thickness.
std::optional<double> TotalNumber(const TotalsColumn& column, const CylinderTotal& total);
std::string TotalText(const TotalsColumn& column, const CylinderTotal& total);

// The short Russian name of a calculation: "по всем критериям", "против замерзания".
std::string_view CalculationCaption(int calculation);

}  // namespace rezadiv
