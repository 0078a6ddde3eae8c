/*
 * Picks the columns that a file of the list holds by looking at what the project's rows give.
 * FileColumns and WorkbookColumns share ColumnsOfFile and differ only in the annual heat loss; the
 * columns keep the order of ProjectColumns.
 */
#include "document/FileColumns.h"

#include "calc/CriterionAir.h"
#include "document/ProjectColumns.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

// True when a file of the list shows the air of each criterion: at a
// building site, or where a row gives the air of a criterion alone.
bool ShowsCriterionAirs(const Project& project) {
    bool shown = project.Site() != nullptr;
    for (std::size_t i = 0; i < project.RowCount() && !shown; ++i) {
        shown = GivesCriterionAir(project.Row(i).inputs);
    }
    return shown;
}

// The heating hours are asked first because they stand in the row itself, not among its inputs. A
// column with neither a value nor an option counts as not given.
bool RowGives(const ProjectColumn& column, const PipeRow& row) {
    if (column.kind == K::HeatingHours) {
        return row.heatingHours.has_value();
    }
    if (const auto value = ValueOf(column)) {
        return row.inputs.Given(*value).has_value();
    }
    const auto option = OptionOf(column);
    return option && IsOptionGiven(row.inputs, *option);
}

std::vector<ProjectColumn> ColumnsOfFile(const Project& project, bool annualLoss) {
    const bool airs = ShowsCriterionAirs(project);
    std::vector<ProjectColumn> columns;
    for (const ProjectColumn& column : ProjectColumns()) {
        bool given = column.kind == K::CriterionAir ? airs : !column.givenOnly;
        // Rows are searched only for a column marked givenOnly, and the first row that gives it
        // ends the search.
        for (std::size_t i = 0; i < project.RowCount() && !given && column.givenOnly; ++i) {
            given = RowGives(column, project.Row(i));
        }
        if (given && (annualLoss || column.kind != K::AnnualLoss)) {
            columns.push_back(column);
        }
    }
    return columns;
}

}  // namespace

std::vector<ProjectColumn> FileColumns(const Project& project) {
    return ColumnsOfFile(project, false);
}

std::vector<ProjectColumn> WorkbookColumns(const Project& project) {
    return ColumnsOfFile(project, true);
}

}  // namespace rezadiv
