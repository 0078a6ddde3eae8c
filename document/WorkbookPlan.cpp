#include "document/WorkbookPlan.h"

#include <algorithm>
#include <utility>

#include "document/ColumnTraits.h"
#include "document/FileColumns.h"
#include "document/ProjectCells.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "document/SheetLines.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

constexpr const char* ListSheet = "Ведомость";
constexpr const char* MaterialsSheet = "Материалы";
// Excel holds at most this many characters in a cell.
constexpr std::size_t MaxCellBytes = 32767;
// The line height of the default face, in points.
constexpr double SheetLinePoints = 15.0;

// The number format of a column: "0.0" for one decimal, "General" as typed.
std::string NumberFormat(int decimals) {
    if (decimals < 0) {
        return "General";
    }
    return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// A text cut to what a cell holds, never inside a UTF-8 character.
std::string CellString(std::string text) {
    if (text.size() > MaxCellBytes) {
        std::size_t end = MaxCellBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}

void AddText(WorkbookSheet& sheet, std::uint32_t row, std::uint16_t column, std::string text,
             CellLook look = CellLook::Plain) {
    if (!text.empty()) {
        sheet.cells.push_back({row, column, CellString(std::move(text)), look});
    }
}

void AddNumber(WorkbookSheet& sheet, std::uint32_t row, std::uint16_t column, double value) {
    // Built in place: GCC 12 takes a temporary variant's string for uninitialised.
    WorkbookCell& cell = sheet.cells.emplace_back();
    cell.row = row;
    cell.column = column;
    cell.value.emplace<double>(value);
}

// The heads in a row, the columns as wide as given, the row as high as its
// longest head wraps: a reader that keeps the written height then holds every
// head inside its cell.
template <typename Column>
void AddHeads(WorkbookSheet& sheet, std::uint32_t row, const std::vector<Column>& columns,
              int (*width)(const Column&)) {
    int lines = 1;
    for (std::uint16_t c = 0; c < columns.size(); ++c) {
        const std::string head = ColumnHeader(columns[c]);
        sheet.columns.push_back({width(columns[c]), NumberFormat(columns[c].decimals)});
        AddText(sheet, row, c, head, CellLook::Head);
        lines = std::max(lines, WrappedLineCount(head, width(columns[c])));
    }
    sheet.frozenRows = row + 1;
    sheet.heights.push_back({row, lines * SheetLinePoints});
}

std::uint16_t ColumnOfKind(const std::vector<ProjectColumn>& columns, ColumnKind kind) {
    const auto place = std::find_if(columns.begin(), columns.end(),
                                    [kind](const ProjectColumn& c) { return c.kind == kind; });
    return static_cast<std::uint16_t>(place - columns.begin());
}

// Printed from Excel or LibreOffice, the list keeps a cell per figure, as on
// the screen, and spreads over two A3 landscape pages side by side, the heads
// and the number and mark of each row repeated on every page. One A4 page
// wide, its thirty-odd columns of the 11 pt face would print at under 3 pt,
// one A3 page wide at 4 pt, two A4 pages at 5 pt; two A3 pages print them at
// about 7 pt, near the 7.5 pt of the program's own printed list, and keep
// each input a number a spreadsheet can count with rather than gathering the
// inputs into one text.
WorkbookPrint ListPrint(std::uint32_t headRow, std::uint16_t markColumn) {
    constexpr int A3 = 8;
    return {A3, 2, 0, headRow, markColumn};
}

// The object's annual heat loss under its column, a line for each unit;
// returns the row after them.
std::uint32_t AddAnnualLossSum(WorkbookSheet& sheet, std::uint32_t row, const Project& project,
                               std::uint16_t column) {
    const AnnualLossSum sum = TotalsOf(project).annualLoss;
    for (const auto& [unit, value] : {std::pair{MWhUnit, sum.mwh}, std::pair{GcalUnit, sum.gcal}}) {
        AddText(sheet, row, 1, CaptionWithUnit(AnnualLossSumCaption, unit) + " в год",
                CellLook::Bold);
        AddNumber(sheet, row, column, value);
        ++row;
    }
    return row;
}

WorkbookSheet ListSheetOf(const Project& project) {
    WorkbookSheet sheet;
    sheet.name = ListSheet;
    const ProjectHeader& header = project.Header();
    AddText(sheet, 0, 0, "Объект: " + header.object, CellLook::Bold);
    if (const ClimateStation* site = project.Site()) {
        AddText(sheet, 1, 0, SiteLineText(*site));
    }

    constexpr std::uint32_t HeadRow = 2;
    const std::vector<ProjectColumn> columns = WorkbookColumns(project);
    AddHeads(sheet, HeadRow, columns, &SheetWidth);
    sheet.print = ListPrint(HeadRow, ColumnOfKind(columns, ColumnKind::Mark));

    std::uint32_t row = HeadRow + 1;
    for (std::size_t i = 0; i < project.RowCount(); ++i, ++row) {
        const ProjectCell cell{i, project.Row(i), project.Result(i)};
        for (std::uint16_t c = 0; c < columns.size(); ++c) {
            if (const auto number = CellNumber(columns[c], cell)) {
                AddNumber(sheet, row, c, *number);
            } else {
                AddText(sheet, row, c, CellText(columns[c], cell));
            }
        }
    }
    if (project.RowCount() > 0) {
        sheet.filter = WorkbookRange{HeadRow, 0, row - 1, static_cast<std::uint16_t>(columns.size() - 1)};
    }
    row = AddAnnualLossSum(sheet, row + 1, project, ColumnOfKind(columns, ColumnKind::AnnualLoss)) + 1;
    AddText(sheet, row, 1, "Выполнил: " + header.designer);
    AddText(sheet, row + 1, 1, "Проверил: " + header.checker);
    return sheet;
}

int MaterialsWidth(const TotalsColumn&) {
    return 16;
}

WorkbookSheet MaterialsSheetOf(const Project& project) {
    WorkbookSheet sheet;
    sheet.name = MaterialsSheet;
    const auto columns = TotalsColumns(TotalsLayout::Sheet);
    AddHeads(sheet, 0, columns, &MaterialsWidth);
    std::uint32_t row = 1;
    for (const CylinderTotal& total : TotalsOf(project).Lines()) {
        for (std::uint16_t c = 0; c < columns.size(); ++c) {
            if (const auto number = TotalNumber(columns[c], total)) {
                AddNumber(sheet, row, c, *number);
            } else {
                AddText(sheet, row, c, TotalText(columns[c], total), CellLook::Bold);
            }
        }
        ++row;
    }
    return sheet;
}

}  // namespace

WorkbookPlan ProjectWorkbookPlan(const Project& project) {
    const ProjectHeader& header = project.Header();
    WorkbookPlan plan;
    plan.properties = {ProjectListTitleText, header.object, header.designer, "Rezadiv"};
    plan.sheets.push_back(ListSheetOf(project));
    plan.sheets.push_back(MaterialsSheetOf(project));
    return plan;
}

}  // namespace rezadiv
