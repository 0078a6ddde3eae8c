#pragma once

#include <QString>

#include <span>

#include "document/ProjectColumns.h"
#include "report/ListSheet.h"

// What each cell of the printed pipe list says, and how wide its column is.

namespace rezadiv::listreport {

// What the printed table shows: the list's own columns, except that the
// inputs share one column and the check shares one with the messages, so
// that a sheet holds them all.
enum class Printed {
    Single,  // one column of the list, by kind
    Inputs,
    Notes,
};

struct PrintColumn {
    Printed what;
    ColumnKind kind;  // for Single
    double width;     // mm
};

constexpr PrintColumn PrintColumns[] = {
    {Printed::Single, ColumnKind::RowNumber, 8},      {Printed::Single, ColumnKind::Mark, 14},
    {Printed::Single, ColumnKind::Description, 26},   {Printed::Single, ColumnKind::Length, 12},
    {Printed::Single, ColumnKind::Calculation, 22},   {Printed::Inputs, ColumnKind::Value, 72},
    {Printed::Single, ColumnKind::Thickness, 16},     {Printed::Single, ColumnKind::Governing, 24},
    {Printed::Single, ColumnKind::Cylinder, 16},      {Printed::Notes, ColumnKind::Check, 32},
    {Printed::Single, ColumnKind::CylinderCount, 19}, {Printed::Single, ColumnKind::Volume, 16},
};

// Numbers stand right-aligned; the inputs and the notes are texts.
bool IsNumber(const PrintColumn& column);

constexpr double TableWidth() {
    double width = 0.0;
    for (const PrintColumn& c : PrintColumns) {
        width += c.width;
    }
    return width;
}
static_assert(TableWidth() == BodyWidth, "the table fills the sheet between the margins");

// The caption of a column of the table.
QString Caption(const PrintColumn& column);

// The text of a row's cell in a column of the table.
QString CellTextOf(const PrintColumn& column, const ProjectCell& cell,
                   std::span<const ProjectColumn> listColumns);

}  // namespace rezadiv::listreport
