#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "engine/Criterion.h"

namespace rezadiv {

// What a column of the pipe list shows. The list window, the spreadsheet,
// the CSV file and the printed list all take their columns from one table.
enum class ColumnKind {
    RowNumber,
    Mark,
    Description,
    Length,
    Calculation,
    Value,         // a number of the input table, its id in `input`
    Choice,        // a two-word option of the option table, its id in `input`
    Region,        // the region option, its id in `input`
    Supports,      // the supports option, its id in `input`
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

// The input a column edits and shows, by its id in the input or option
// table; none for a column of the row's own or of the results.
using ColumnInput = std::variant<std::monostate, InputId, OptionId>;

struct ProjectColumn {
    ColumnKind kind;
    ColumnInput input;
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

// The value input or the option of a column, if it has one.
std::optional<InputId> ValueOf(const ProjectColumn& column);
std::optional<OptionId> OptionOf(const ProjectColumn& column);

}  // namespace rezadiv
