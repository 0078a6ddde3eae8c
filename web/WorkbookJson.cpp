/*
 * Turns a workbook plan into the one JSON text the page's writer reads. WorkbookJson takes the
 * sheets in the plan's order, SheetJson builds each from its columns, heights, filter, print setup
 * and cells, and JsonText makes the text. Positions and sizes go out as the plan holds them, with
 * no check here, and the functions share no state.
 */
#include "web/WorkbookJson.h"

#include <nlohmann/json.hpp>

#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::json;

// A look without a word of its own here goes out as "plain".
const char* LookName(CellLook look) {
    switch (look) {
        case CellLook::Bold:
            return "bold";
        case CellLook::Head:
            return "head";
        case CellLook::Plain:
            break;
    }
    return "plain";
}

Json CellJson(const WorkbookCell& cell) {
    // The JSON type follows the type the plan holds: the text "15" stays a string and the number
    // 15.0 stays a number.
    Json value = std::holds_alternative<double>(cell.value) ? Json(std::get<double>(cell.value))
                                                            : Json(std::get<std::string>(cell.value));
    return Json::array({cell.row, cell.column, std::move(value), LookName(cell.look)});
}

Json SheetJson(const WorkbookSheet& sheet) {
    Json columns = Json::array();
    for (const WorkbookColumn& column : sheet.columns) {
        // Both inner pairs begin with a string, so the library reads these braces as an object.
        columns.push_back({{"width", column.width}, {"format", column.numberFormat}});
    }
    Json heights = Json::array();
    for (const WorkbookRowHeight& height : sheet.heights) {
        heights.push_back(Json::array({height.row, height.points}));
    }
    Json cells = Json::array();
    for (const WorkbookCell& cell : sheet.cells) {
        cells.push_back(CellJson(cell));
    }
    // Stays null for a sheet without a filter, and the key is still written. A filter over rows 0
    // to 9 and columns 0 to 3 becomes [0, 0, 9, 3].
    Json filter = nullptr;
    if (const auto& f = sheet.filter) {
        filter = Json::array({f->firstRow, f->firstColumn, f->lastRow, f->lastColumn});
    }
    Json print = nullptr;
    if (const auto& p = sheet.print) {
        print = {{"paper", p->paper},
                 {"pages_wide", p->pagesWide},
                 {"pages_high", p->pagesHigh},
                 {"repeat_row", p->repeatRow},
                 {"repeat_columns_to", p->repeatColumnsTo}};
    }
    return {{"name", sheet.name},     {"columns", std::move(columns)},
            {"heights", std::move(heights)}, {"frozen_rows", sheet.frozenRows},
            {"filter", std::move(filter)},   {"print", std::move(print)},
            {"cells", std::move(cells)}};
}

}  // namespace

std::string WorkbookJson(const WorkbookPlan& plan) {
    Json sheets = Json::array();
    for (const WorkbookSheet& sheet : plan.sheets) {
        sheets.push_back(SheetJson(sheet));
    }
    const WorkbookProperties& p = plan.properties;
    return JsonText(Json{{"properties",
                          {{"title", p.title},
                           {"subject", p.subject},
                           {"author", p.author},
                           {"comments", p.comments}}},
                         {"sheets", std::move(sheets)}});
}

}  // namespace rezadiv::web
