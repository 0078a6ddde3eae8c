#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/CalcTypes.h"

// The parts of the list's columns, so that a caller includes this one header.
#include "document/ColumnChoices.h"
#include "document/ColumnTraits.h"
#include "document/FileColumns.h"
#include "document/ProjectCells.h"
#include "document/ProjectColumn.h"

namespace rezadiv {

// The list's columns: the one table every view of the list reads, and the
// captions it gives them.

// Every column in the order of the list.
std::span<const ProjectColumn> ProjectColumns();

// The column of a kind; of values, choices and regions the first one.
const ProjectColumn& ColumnOf(ColumnKind kind);

// The place of the column of a kind in the list, from 0.
int ColumnIndex(ColumnKind kind);

// The column of a value input or an option, or nullptr.
const ProjectColumn* InputColumn(ColumnInput input);

// The id of an input of the tool's table, where a front end has read one by its name.
ColumnInput ColumnInputOf(const InputSpec& input);

// The tool's name of the column's input, where an edge writes it as text;
// empty for a column without one.
std::string_view ColumnInputName(const ProjectColumn& column);

// The caption of the column of a value input, without its unit, as the list
// names the input: "Температура теплоносителя".
std::string_view InputCaption(InputId input);

// A caption with its unit: "Длина, м"; the caption alone without one.
std::string CaptionWithUnit(std::string_view caption, std::string_view unit);

// The caption with its unit: "Длина, м".
std::string ColumnHeader(const ProjectColumn& column);

}  // namespace rezadiv
