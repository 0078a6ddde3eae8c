/*
 * Turns a project with its results into the JSON the page's list view draws: single rows, a
 * stretch of rows, and the summary that goes with the table. RowsJson clips the asked range to the
 * rows there are and builds each one through RowJson, while SummaryJson stands apart and carries
 * no rows. The project and the history are only read, so a caller asks again after an edit.
 */
#include "web/ListView.h"

#include <algorithm>
#include <string>

#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "document/TitleFields.h"
#include "text/SiteText.h"
#include "web/ListHistory.h"

namespace rezadiv::web {

using Json = nlohmann::json;

Json RowJson(const Project& project, std::size_t index) {
    const ProjectCell cell{index, project.Row(index), project.Result(index)};
    const auto columns = ProjectColumns();
    Json cells = Json::array();
    Json applies = Json::array();
    // Sparse, unlike the two arrays: a column gets a key only where its blank choice has a
    // meaning, and the key is the column's position as text, so column 3 is found under "3".
    Json blank = Json::object();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        cells.push_back(CellText(columns[c], cell));
        applies.push_back(CellApplies(columns[c], cell.row));
        if (std::string meaning = BlankChoiceMeaning(columns[c], cell); !meaning.empty()) {
            blank[std::to_string(c)] = std::move(meaning);
        }
    }
    // "stopped" and "partly" are never both true: "partly" needs some stop in the result while the
    // result as a whole is not stopped.
    return {{"cells", std::move(cells)},
            {"applies", std::move(applies)},
            {"blank", std::move(blank)},
            {"stopped", cell.result.stopped},
            {"partly", cell.result.anyStopped && !cell.result.stopped},
            {"tip", RowMessagesText(cell.result)}};
}

Json RowsJson(const Project& project, std::size_t from, std::size_t count) {
    Json rows = Json::array();
    const std::size_t rowCount = project.RowCount();
    // Subtracting before adding keeps a huge count from overflowing, and the test on from keeps
    // rowCount - from from wrapping below zero. Of 10 rows, from 8 with count 5 ends at 8 + min(5,
    // 2) = 10; from 12 ends at 12 and gives no rows.
    const std::size_t end = from >= rowCount ? from : from + std::min(count, rowCount - from);
    for (std::size_t i = from; i < end; ++i) {
        rows.push_back(RowJson(project, i));
    }
    return {{"from", from}, {"rows", std::move(rows)}};
}

namespace {

// The title block's fields of the header by their file keys.
Json TitleHeaderJson(const ProjectHeader& header) {
    Json title = Json::object();
    for (const TitleField& field : TitleFields) {
        title[std::string(field.fileKey)] = header.*field.text;
    }
    return title;
}

}  // namespace

Json SummaryJson(const Project& project, const ListHistory& history) {
    const ObjectTotals totals = TotalsOf(project);
    Json lines = Json::array();
    for (const std::vector<std::string>& line : TotalsTexts(totals, TotalsLayout::Summary)) {
        lines.push_back(line);
    }
    const ProjectHeader& header = project.Header();
    // Null when the project has no site: the line is then empty and the id a JSON null, while
    // SiteFieldText is handed the pointer as it is.
    const ClimateStation* site = project.Site();
    return {{"count", project.RowCount()},
            {"header",
             {{"object", header.object},
              {"designer", header.designer},
              {"checker", header.checker},
              {"site", site ? SiteLineText(*site) : std::string()},
              {"site_id", site ? Json(site->id) : Json(nullptr)},
              {"site_field", SiteFieldText(site)},
              {"title", TitleHeaderJson(header)}}},
            {"totals", std::move(lines)},
            {"annual_loss", AnnualLossSumText(totals.annualLoss)},
            {"status", TotalsStatusText(totals)},
            {"undo", history.UndoText()},
            {"redo", history.RedoText()},
            {"modified", history.Modified()}};
}

}  // namespace rezadiv::web
