/*
 * Reads a CSV file into rows of the list, or into a text saying why not. ReadRows joins the
 * decoded pieces and splits them into cells, HeaderColumns turns the first row into columns, and
 * ReadPipeSheet compares the cell count of each remaining row with the header. PasteBlock then
 * fills and checks the rows just as it does for a pasted block. A stage that fails ends the
 * reading with its own message, so later stages can rely on the earlier ones.
 */
#include "document/PipeSheet.h"

#include <set>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/CalcTypes.h"
#include "document/BatchText.h"
#include "document/CsvTable.h"
#include "document/PasteBlock.h"
#include "document/ProjectColumns.h"
#include "document/ProjectFileKeys.h"

namespace rezadiv {

namespace {

// The column of a header name: the batch's "type" and inputs, then the
// row's own cells by their file keys.
const ProjectColumn* ColumnNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ColumnKind> Own[] = {
        {"type", ColumnKind::Calculation},
        {projectkeys::Mark, ColumnKind::Mark},
        {projectkeys::Description, ColumnKind::Description},
        {projectkeys::Length, ColumnKind::Length}};
    for (const auto& [key, kind] : Own) {
        if (name == key) {
            return &ColumnOf(kind);
        }
    }
    const InputSpec* input = FindInput(name);
    return input ? InputColumn(ColumnInputOf(*input)) : nullptr;
}

// The columns of the header row, or why it is no header of a sheet of pipes.
std::variant<std::vector<const ProjectColumn*>, std::string> HeaderColumns(const CsvRow& header) {
    std::vector<const ProjectColumn*> columns;
    std::set<std::string_view> seen;
    for (const std::string& name : header) {
        const ProjectColumn* column = ColumnNamed(name);
        if (column == nullptr) {
            return "в заголовке неизвестный столбец «" + name + "»";
        }
        // The set keeps views into the header's own strings, which outlive it. A repeated column
        // is refused because its second cell would otherwise overwrite the first in every row.
        if (!seen.insert(name).second) {
            return "столбец «" + name + "» в заголовке дважды";
        }
        columns.push_back(column);
    }
    // Without this column every row would silently keep the default calculation, all criteria. It
    // may stand anywhere in the header, since CellsOf moves the calculation to the front.
    if (!seen.contains("type")) {
        return std::string("в заголовке нет столбца «type»");
    }
    return columns;
}

// Every row of the text, the header first; or why it is no CSV.
std::variant<SheetRows, std::string> ReadRows(const std::string& path) {
    auto opened = BatchText::Open(path);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        return "файл не прочитан (" + *problem + ")";
    }
    BatchText& text = std::get<BatchText>(opened);
    std::string whole;
    std::string piece;
    std::string error;
    while (text.Next(piece, error)) {
        whole += piece;
    }
    if (!error.empty()) {
        return "файл не прочитан (" + error + ")";
    }
    // Only the header decides the separator, so commas inside later cells have no say. In a text
    // without a line break find gives npos, and substr then takes the whole text.
    const std::string_view headerLine = std::string_view(whole).substr(0, whole.find('\n'));
    SheetRows rows;
    CsvReader reader(DetectSeparator(headerLine), [&rows](CsvRow& row) {
        rows.push_back(std::move(row));
    });
    if (!reader.Feed(whole) || !reader.Finish()) {
        return "файл не в формате CSV (" + reader.Error() + ")";
    }
    return rows;
}

}  // namespace

PipeSheet ReadPipeSheet(const std::string& path) {
    auto read = ReadRows(path);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return {{}, std::move(*problem)};
    }
    SheetRows& rows = std::get<SheetRows>(read);
    if (rows.empty()) {
        return {{}, "в файле нет строки заголовка"};
    }
    auto header = HeaderColumns(rows.front());
    if (auto* problem = std::get_if<std::string>(&header)) {
        return {{}, std::move(*problem)};
    }
    const auto& columns = std::get<std::vector<const ProjectColumn*>>(header);
    rows.erase(rows.begin());
    // A row of other length than the header is no row of this sheet.
    std::string error;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A single empty cell is how an empty line arrives here; it passes and PasteBlock skips it
        // later. Rows are counted from 1 below the header, the same numbers PasteBlock gives in
        // its errors: under 4 columns, a second row of 3 cells is reported as «Строка 2».
        if (rows[r].size() != columns.size() && !(rows[r].size() == 1 && rows[r][0].empty())) {
            error += (error.empty() ? "" : "\n") + ("Строка " + std::to_string(r + 1)) + ": " +
                     std::to_string(rows[r].size()) + " ячеек, в заголовке " +
                     std::to_string(columns.size());
        }
    }
    if (!error.empty()) {
        return {{}, std::move(error)};
    }
    // Against an empty project every place lies past the end of the list, so all filled rows come
    // back in `added` and `edited` stays empty.
    PastedRows pasted = PasteBlock(Project{}, 0, columns, rows);
    return {std::move(pasted.added), std::move(pasted.error)};
}

}  // namespace rezadiv
