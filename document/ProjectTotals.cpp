/*
 * Turns the totals of cylinders into cells of text or numbers and into ready sentences. One table
 * of columns decides the captions, units, decimals and which layout shows a column; TotalsTexts
 * crosses the chosen columns with the lines, taking each cell from TotalText, which in turn
 * formats what TotalNumber gives. The line of sums is not flagged but recognised by its default
 * size, so a real cylinder must not have that size.
 */
#include "document/ProjectTotals.h"

#include <algorithm>

#include "document/ProjectColumns.h"
#include "text/CylinderText.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

using K = TotalKind;

// The order here is the order on show. The last two values are inSheet and inSummary: a sheet gets
// inner diameter, thickness, count and volume, a summary gets size, count and volume.
constexpr TotalsColumn Columns[] = {
    {K::Size, "Цилиндр (диаметр × толщина)", SizeUnit, 0, false, true},
    {K::InnerDiameter, "Внутренний диаметр цилиндра", SizeUnit, 0, true, false},
    {K::Thickness, "Толщина цилиндра", SizeUnit, 0, true, false},
    {K::Count, "Количество", CountUnit, 0, true, true},
    {K::Volume, "Объем", VolumeUnit, 3, true, true},
};

}  // namespace

std::vector<TotalsColumn> TotalsColumns(TotalsLayout layout) {
    std::vector<TotalsColumn> columns;
    for (const TotalsColumn& column : Columns) {
        if (layout == TotalsLayout::Sheet ? column.inSheet : column.inSummary) {
            columns.push_back(column);
        }
    }
    return columns;
}

const TotalsColumn& TotalsColumnOf(TotalKind kind) {
    // The search result is dereferenced without a test, so every TotalKind must have a row in
    // Columns.
    return *std::find_if(std::begin(Columns), std::end(Columns),
                         [&](const TotalsColumn& c) { return c.kind == kind; });
}

bool IsNumeric(const TotalsColumn& column) {
    return column.kind != K::Size;
}

std::string ColumnHeader(const TotalsColumn& column) {
    return CaptionWithUnit(column.caption, column.unit);
}

bool IsSumLine(const CylinderTotal& total) {
    return total.size == CylinderSize{};
}

// A line of 108×40 gives 108 and 40 in the two size columns. Empty means there is no number to
// show, either for the size as one text or for a dimension of the sums.
std::optional<double> TotalNumber(const TotalsColumn& column, const CylinderTotal& total) {
    const bool sum = IsSumLine(total);
    switch (column.kind) {
        case K::Size:
            return std::nullopt;
        case K::InnerDiameter:
            return sum ? std::nullopt : std::optional<double>(total.size.innerDiameterMm);
        case K::Thickness:
            return sum ? std::nullopt : std::optional<double>(total.size.thicknessMm);
        case K::Count:
            return total.cylinders;
        case K::Volume:
            return total.volumeM3;
    }
    return std::nullopt;
}

std::string TotalText(const TotalsColumn& column, const CylinderTotal& total) {
    // Each layout begins with one of these two kinds, so the caption of the sums appears once in
    // either.
    const bool first = column.kind == K::Size || column.kind == K::InnerDiameter;
    if (first && IsSumLine(total)) {
        return std::string(TotalsSumCaption);
    }
    if (column.kind == K::Size) {
        return CylinderSizeText(total.size);
    }
    const auto number = TotalNumber(column, total);
    // In a sheet the sums have no thickness, so their line reads: caption, empty cell, count,
    // volume.
    return number ? DecimalText(*number, column.decimals) : std::string();
}

std::vector<std::vector<std::string>> TotalsTexts(const ObjectTotals& totals, TotalsLayout layout) {
    const std::vector<TotalsColumn> columns = TotalsColumns(layout);
    std::vector<std::vector<std::string>> lines;
    for (const CylinderTotal& total : totals.Lines()) {
        std::vector<std::string>& cells = lines.emplace_back();
        for (const TotalsColumn& column : columns) {
            cells.push_back(TotalText(column, total));
        }
    }
    return lines;
}

std::string AnnualLossSumText(const AnnualLossSum& sum) {
    return std::string(AnnualLossSumCaption) + ": " + DecimalText(sum.mwh, AnnualLossDecimals) +
           " " + std::string(MWhUnit) + " (" + DecimalText(sum.gcal, AnnualLossDecimals) + " " +
           std::string(GcalUnit) + ") в год";
}

std::string TotalsStatusText(const ObjectTotals& totals) {
    std::string rows = std::to_string(totals.rows);
    if (totals.rowsWithoutResult > 0) {
        rows += ", без результата: " + std::to_string(totals.rowsWithoutResult);
    }
    const auto sumOf = [&](K kind) {
        const TotalsColumn& column = TotalsColumnOf(kind);
        // Reads from totals.sum, whose count and volume do not depend on the size test.
        return TotalText(column, totals.sum) + " " + std::string(column.unit);
    };
    return "Строк: " + rows + "   Цилиндров: " + sumOf(K::Count) + "   Объем изоляции: " +
           sumOf(K::Volume);
}

}  // namespace rezadiv
