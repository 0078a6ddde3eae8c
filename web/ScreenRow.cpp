/*
 * Builds a pipe list row from a request by typing its texts into the cells one after another. The
 * request is parsed, its names are checked, and the first refusal ends the work with no row.
 */
#include "web/ScreenRow.h"

#include "web/WebRequest.h"
#include "workspace/ProjectColumns.h"

namespace rezadiv::web {

CellEdit ScreenRow(std::string_view requestJson) {
    auto parsed = ParseWebRequest(requestJson);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return {std::nullopt, *problem};
    }
    const WebRequest& request = std::get<WebRequest>(parsed);
    // Unknown names need this pass of their own: the loop over the columns below would skip them
    // silently.
    for (const auto& [name, text] : request.given) {
        if (InputColumn(name) == nullptr) {
            return {std::nullopt, "Неизвестная величина «" + name + "»"};
        }
    }
    PipeRow row;
    row.calculation = request.calculation;
    // In the order of the list's columns, so that the first refusal is the
    // leftmost cell's.
    for (const ProjectColumn& column : ProjectColumns()) {
        const auto given = request.given.find(column.input);
        if (column.input.empty() || given == request.given.end()) {
            continue;
        }
        // Each edit starts from the row the earlier edits left.
        CellEdit edit = EditCell(column, row, given->second);
        if (!edit.row) {
            return edit;
        }
        row = std::move(*edit.row);
    }
    return {std::move(row), {}};
}

}  // namespace rezadiv::web
