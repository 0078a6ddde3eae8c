#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/ObjectTotals.h"

namespace rezadiv {

// The materials summary of a pipe list: one line per cylinder size, and a
// last line of the sums. One table of its columns serves the workbook, the
// CSV file, the list window, the printed list and the tool.
enum class TotalKind { Size, InnerDiameter, Thickness, Count, Volume };

// Where the summary stands: a sheet (workbook, CSV) gives the size as two
// numbers, the window, the printed list and the tool as one text.
enum class TotalsLayout { Sheet, Summary };

struct TotalsColumn {
    TotalKind kind;
    std::string_view caption;  // Russian
    std::string_view unit;
    int decimals;
    bool inSheet;
    bool inSummary;
};

// The columns of a layout, in order.
std::vector<TotalsColumn> TotalsColumns(TotalsLayout layout);

// The column of a kind.
const TotalsColumn& TotalsColumnOf(TotalKind kind);

// True for a column of numbers (aligned right): all but the size in one text.
bool IsNumeric(const TotalsColumn& column);

// The caption with its unit: "Количество, шт.".
std::string ColumnHeader(const TotalsColumn& column);

// The caption of the line of sums, in the first column.
inline constexpr std::string_view TotalsSumCaption = "Итого";

// True for the line of sums, which has no size.
bool IsSumLine(const CylinderTotal& total);

// A cell of the summary as a number; the line of sums has no size.
std::optional<double> TotalNumber(const TotalsColumn& column, const CylinderTotal& total);

// A cell of the summary as text: "108×40", "30", "0,439"; the line of sums
// says so in its first column.
std::string TotalText(const TotalsColumn& column, const CylinderTotal& total);

// The summary as text in a layout's columns: a line per size, then the sums.
// The window, the printed list, the page and the CSV file show these.
std::vector<std::vector<std::string>> TotalsTexts(const ObjectTotals& totals, TotalsLayout layout);

// The annual heat loss of the whole object, as the window, the workbook and
// the tool state it.
inline constexpr std::string_view AnnualLossSumCaption = "Годовые теплопотери объекта";
inline constexpr std::string_view MWhUnit = "МВт·ч";
inline constexpr std::string_view GcalUnit = "Гкал";
// Digits after the comma of an annual heat loss, MWh or Gcal.
inline constexpr int AnnualLossDecimals = 2;

// "Годовые теплопотери объекта: 123,45 МВт·ч (106,15 Гкал) в год"
std::string AnnualLossSumText(const AnnualLossSum& sum);

// The list's status line, under the list in the window and on the page:
// "Строк: 8, без результата: 1   Цилиндров: 352 шт.   Объем изоляции: 16,103 м³";
// the rows without a result are named only where there are some.
std::string TotalsStatusText(const ObjectTotals& totals);

}  // namespace rezadiv
