#pragma once

#include <span>
#include <string>

#include "document/ProjectColumns.h"

// What each column of the printed pipe list shows and how wide it is, for
// every drawer of the printed list (the desktop's sheets, the page's print):
// the list's own columns, except that the inputs share one column and the
// check shares one with the messages, so that an A4 landscape sheet holds
// them all.

namespace rezadiv::listprint {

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

// The width of the whole table, mm: the body of an A4 landscape sheet.
constexpr double TableWidth() {
    double width = 0.0;
    for (const PrintColumn& c : PrintColumns) {
        width += c.width;
    }
    return width;
}

// The words before the object and the date in every sheet's header.
inline constexpr const char* ObjectLabel = "Объект: ";
inline constexpr const char* DateLabel = "Дата: ";

// The heading over the materials summary under the table, and the widths
// of its columns (mm), in the order of its table.
inline constexpr const char* SummaryCaption = "Цилиндры по типоразмерам на весь объект";
inline constexpr double SummaryWidths[] = {60, 30, 30};

// The lines under the summary: a role, a line to sign on, the name.
struct Signatory {
    const char* role;
    std::string ProjectHeader::*name;
};
inline constexpr Signatory Signatures[] = {{"Выполнил:", &ProjectHeader::designer},
                                               {"Проверил:", &ProjectHeader::checker}};

// Numbers stand right-aligned; the inputs and the notes are texts.
bool IsNumber(const PrintColumn& column);

// The caption of a column of the table.
std::string Caption(const PrintColumn& column);

// The text of a row's cell in a column of the table; the columns are those
// of the list's file (FileColumns), whose inputs the inputs' column names.
std::string CellTextOf(const PrintColumn& column, const ProjectCell& cell,
                       std::span<const ProjectColumn> listColumns);

}  // namespace rezadiv::listprint
