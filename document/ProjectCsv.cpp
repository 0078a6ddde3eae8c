/*
 * Builds the whole CSV text in memory and hands it to the atomic writer in one call. The header
 * and the pipe rows go through the same vector of columns, so each cell stands under its caption;
 * the totals follow as a second table with columns of their own. AppendLine joins the cells and
 * AppendCell quotes those that need it.
 */
#include "document/ProjectCsv.h"

#include "document/AtomicFile.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"

namespace rezadiv {

namespace {

constexpr char Separator = ';';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Excel ends its lines so; a line break inside a quoted cell stays as it is.
constexpr std::string_view LineEnd = "\r\n";

void AppendCell(std::string& line, std::string_view cell) {
    // Quotes are needed only around a separator, a quote or a line break. This set must contain
    // Separator, or a cell holding it would split in two. A quote inside is doubled: a"b is
    // written as "a""b".
    if (cell.find_first_of(";\"\r\n") == std::string_view::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (const char c : cell) {
        line += c;
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
    // A flag is needed because `text` already holds the earlier lines, so its being empty cannot
    // mark the first cell. Empty cells still get their separator and keep their place.
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) {
            text += Separator;
        }
        first = false;
        AppendCell(text, cell);
    }
    text += LineEnd;
}

}  // namespace

std::string ProjectCsvText(const Project& project) {
    std::string text(ByteOrderMark);
    // Taken once, before the header, so that the header and the rows cannot differ in their
    // columns.
    const std::vector<ProjectColumn> columns = FileColumns(project);
    std::vector<std::string> cells;
    for (const ProjectColumn& column : columns) {
        cells.push_back(ColumnHeader(column));
    }
    AppendLine(text, cells);
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        const ProjectCell cell{i, project.Row(i), project.Result(i)};
        cells.clear();
        for (const ProjectColumn& column : columns) {
            cells.push_back(CellText(column, cell));
        }
        AppendLine(text, cells);
    }

    text += LineEnd;
    cells.clear();
    const auto totalsColumns = TotalsColumns(TotalsLayout::Sheet);
    for (const TotalsColumn& column : totalsColumns) {
        cells.push_back(ColumnHeader(column));
    }
    AppendLine(text, cells);
    for (const std::vector<std::string>& line :
         TotalsTexts(TotalsOf(project), TotalsLayout::Sheet)) {
        AppendLine(text, line);
    }
    return text;
}

WriteResult SaveProjectCsv(const Project& project, const std::string& path) {
    return WriteFileAtomically(path, ProjectCsvText(project));
}

}  // namespace rezadiv
