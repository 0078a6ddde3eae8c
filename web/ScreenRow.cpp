#include "web/ScreenRow.h"

#include <algorithm>

#include "web/WebRequest.h"

namespace rezadiv::web {

namespace {

const ProjectColumn* ColumnOf(std::string_view input) {
    const auto columns = ProjectColumns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.input == input; });
    return it == columns.end() ? nullptr : &*it;
}

}  // namespace

CellEdit ScreenRow(std::string_view requestJson) {
    auto parsed = ParseWebRequest(requestJson);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return {std::nullopt, *problem};
    }
    const WebRequest& request = std::get<WebRequest>(parsed);
    for (const auto& [name, text] : request.given) {
        if (ColumnOf(name) == nullptr) {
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
        CellEdit edit = EditCell(column, row, given->second);
        if (!edit.row) {
            return edit;
        }
        row = std::move(*edit.row);
    }
    return {std::move(row), {}};
}

}  // namespace rezadiv::web
