#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/OptionTable.h"
#include "document/Project.h"
#include "engine/Criterion.h"
#include "engine/DesignAir.h"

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
    CriterionAir,  // the air a criterion calculates with, named by `criterion`
    HeatingHours,  // the hours of the heating period given for the pipe
    Thickness,
    Governing,
    Cylinder,
    Check,
    CylinderCount,
    Volume,
    AnnualLoss,  // the heat the pipe loses in a year, MWh
    Messages,
};

struct ProjectColumn {
    ColumnKind kind;
    std::string_view input;    // the input's name for values and options, else empty
    std::string_view caption;  // Russian
    std::string_view unit;     // Russian, empty for a text or a count without unit
    int decimals = -1;         // digits shown after the comma; -1 shows a number as typed
    // An input that matters only where given: its cells show only a value
    // given, never a start value, and a file of the list holds the column
    // only when some row gives it.
    bool givenOnly = false;
    // The criterion whose air a column of criterion airs shows.
    Criterion criterion = Criterion::Norms;
};

// Every column in the order of the list.
std::span<const ProjectColumn> ProjectColumns();

// The columns a file of the list holds: every column but those that show
// only a value given, when no row of the project gives one, and but the
// airs of the criteria, unless the project has a building site or a row
// gives the air of a criterion alone. A file of a project with none of these
// is written as before they were added.
// The annual heat loss is not among them: the CSV file and the printed list
// stay as they were before it was added.
std::vector<ProjectColumn> FileColumns(const Project& project);

// The columns of the workbook: those of FileColumns and the annual heat loss.
std::vector<ProjectColumn> WorkbookColumns(const Project& project);

// The column of a kind; of values, choices and regions the first one.
const ProjectColumn& ColumnOf(ColumnKind kind);

// The place of the column of a kind in the list, from 0.
int ColumnIndex(ColumnKind kind);

// The column of an input of the input table, or nullptr.
const ProjectColumn* InputColumn(std::string_view input);

// What a column is, wherever it is shown: numbers (aligned right), typed
// into by the designer, an input of the calculation, a text that may run
// long (the window shows it whole as a tip).
bool IsNumeric(const ProjectColumn& column);
bool IsEditable(const ProjectColumn& column);
bool IsInput(const ProjectColumn& column);
bool HoldsLongText(const ProjectColumn& column);

// How wide a column is, in characters: in a workbook, and at least in the
// list window (0: as its caption and texts need).
int SheetWidth(const ProjectColumn& column);
int ListWidth(const ProjectColumn& column);

// The caption of the column of a value input, without its unit, as the list
// names the input: "Температура теплоносителя"; empty for no such column.
std::string_view InputCaption(std::string_view input);

// A caption with its unit: "Длина, м"; the caption alone without one.
std::string CaptionWithUnit(std::string_view caption, std::string_view unit);

// The caption with its unit: "Длина, м".
std::string ColumnHeader(const ProjectColumn& column);

// True when the row has this cell: an input its calculation reads, the
// hours of the heating period where it reads the season, or any other column. A cell that does not
// apply is shown empty and not edited.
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

// The air a column of criterion airs shows: the one its criterion took where
// the row's calculation takes that criterion and it applies; else none.
std::optional<DesignAir> CellAir(const ProjectColumn& column, const ProjectCell& cell);

// The cell as a number for a spreadsheet, or nothing for a text or an empty cell.
std::optional<double> CellNumber(const ProjectColumn& column, const ProjectCell& cell);

// The texts a choice column offers (calculation, options, region), in order;
// empty for other columns.
std::vector<std::string> CellChoices(const ProjectColumn& column);

// The words of an option as the list shows them: for the flag set, then
// cleared. `input` names one of the choice columns.
using ChoiceWords = OptionWords;
const ChoiceWords& ChoiceWordsOf(std::string_view input);

}  // namespace rezadiv
