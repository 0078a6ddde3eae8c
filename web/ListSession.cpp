#include "web/ListSession.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "api/OutcomeJson.h"
#include "document/CellEdit.h"
#include "document/PasteBlock.h"
#include "document/ProjectColumns.h"
#include "document/ProjectCsv.h"
#include "document/ProjectJson.h"
#include "document/ProjectTotals.h"
#include "document/SheetText.h"
#include "document/TitleFields.h"
#include "document/WorkbookPlan.h"
#include "web/JsonText.h"
#include "web/ListView.h"
#include "web/ScreenRow.h"
#include "web/WorkbookJson.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::json;
using Kind = ListEdit::Kind;

// The page can tell answers apart by their keys: "error" for a refusal, "text" for an export, and
// "header", "rows" and "totals" for the view.
std::string ErrorJson(const std::string& problem) {
    return JsonText(Json{{"error", problem}});
}

std::string TextJson(const std::string& text) {
    return JsonText(Json{{"text", text}});
}

// The row a command names, checked against the list; `end` allows the place after the last.
std::optional<std::size_t> RowOf(const Json& command, std::size_t count, bool end) {
    const auto it = command.find("row");
    // Fractions and strings are refused here, which also keeps the conversion below from throwing.
    if (it == command.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    // Signed, so that -1 fails the range check instead of wrapping to a huge index. With 3 rows, 0
    // to 2 are accepted, and 3 as well when `end` is set.
    const long long row = it->get<long long>();
    const auto limit = static_cast<long long>(count) + (end ? 1 : 0);
    return row >= 0 && row < limit ? std::optional<std::size_t>(row) : std::nullopt;
}

// The numbers of a list a command names under `name`, each below `limit`,
// ascending without repeats; none when one is not such a number.
std::optional<std::vector<std::size_t>> PlacesOf(const Json& command, const char* name,
                                                 std::size_t limit) {
    const auto it = command.find(name);
    if (it == command.end() || !it->is_array()) {
        return std::nullopt;
    }
    std::set<std::size_t> places;
    for (const Json& place : *it) {
        if (!place.is_number_unsigned() || place.get<std::size_t>() >= limit) {
            return std::nullopt;
        }
        places.insert(place.get<std::size_t>());
    }
    return std::vector<std::size_t>(places.begin(), places.end());
}

// The columns a command names in the order the page shows them, as given.
std::optional<std::vector<const ProjectColumn*>> ColumnsOf(const Json& command) {
    const auto it = command.find("columns");
    const auto columns = ProjectColumns();
    if (it == command.end() || !it->is_array()) {
        return std::nullopt;
    }
    std::vector<const ProjectColumn*> named;
    for (const Json& column : *it) {
        if (!column.is_number_unsigned() || column.get<std::size_t>() >= columns.size()) {
            return std::nullopt;
        }
        named.push_back(&columns[column.get<std::size_t>()]);
    }
    return named;
}

// A missing field or one that is not a string counts as empty text, so callers need no check of
// their own.
std::string TextOf(const Json& command, const char* name) {
    const auto it = command.find(name);
    return it != command.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The rows with their results as the tool's --project --json prints them:
// one object per row, then the totals.
std::string ResultLines(const Project& project) {
    std::string lines;
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        lines += JsonText(api::PipeRowJson(i + 1, project.Row(i), project.Result(i))) + "\n";
    }
    return lines + JsonText(api::TotalsJson(TotalsOf(project))) + "\n";
}

// The list as the page shows it after a change.
std::string ChangeJson(const Project& project, const ListHistory& history, const ListTouch& touch) {
    Json answer = SummaryJson(project, history);
    answer["touched"] = touch.rows;
    if (touch.reshaped) {
        answer["reshaped"] = true;
        return JsonText(answer);
    }
    Json changed = Json::array();
    for (const std::size_t row : touch.rows) {
        Json shown = RowJson(project, row);
        shown["index"] = row;
        changed.push_back(std::move(shown));
    }
    answer["changed"] = std::move(changed);
    return JsonText(answer);
}

// A command of the page: it makes a step of the list's history, replaces
// the list, or answers a text or a refusal of its own.
struct Reply {
    std::optional<ListStep> step;
    std::optional<std::string> text;  // the whole answer
    bool replaced = false;            // a new list: no history, nothing to save
};

Reply Refused(const std::string& problem) {
    return {std::nullopt, ErrorJson(problem), false};
}

// The length asked of a new row refused: the page asks it again with the reason.
Reply RefusedLength(const std::string& problem) {
    return {std::nullopt, JsonText(Json{{"error", problem}, {"field", "length"}}), false};
}

Reply Step(std::string text, std::vector<ListEdit> edits) {
    return {ListStep{std::move(text), std::move(edits)}, std::nullopt, false};
}

// Nothing changed: the list's summary as it stands.
Reply Unchanged() {
    return {};
}

ListEdit Inserted(std::size_t at, std::vector<PipeRow> rows) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        places.push_back(at + i);
    }
    return {Kind::Insert, std::move(places), std::move(rows), {}};
}

ListEdit Replaced(std::vector<std::pair<std::size_t, PipeRow>> rows) {
    ListEdit edit{Kind::Replace, {}, {}, {}};
    for (auto& [place, row] : rows) {
        edit.places.push_back(place);
        edit.rows.push_back(std::move(row));
    }
    return edit;
}

// The header with another site; a list nothing was done in yet takes the
// site as it starts, which is no step to save or undo (as the desktop's).
Reply SiteStep(Project& project, const ListHistory& history, std::optional<int> site) {
    ProjectHeader header = project.Header();
    if (site && !FindStation(*site)) {
        return Refused("Нет такого пункта строительства");
    }
    if (header.site == site) {
        return Unchanged();
    }
    header.site = site;
    if (history.Empty() && project.RowCount() == 0) {
        project.SetHeader(std::move(header));
        return {std::nullopt, std::nullopt, true};
    }
    return Step("изменение пункта строительства", {{Kind::Header, {}, {}, std::move(header)}});
}

// A new row takes its length as typed into its cell, by the same rule.
std::optional<std::string> GiveLength(PipeRow& row, const Json& command) {
    CellEdit edit = EditCell(ColumnOf(ColumnKind::Length), row, TextOf(command, "length"));
    if (!edit.row) {
        return edit.error;
    }
    row = std::move(*edit.row);
    return std::nullopt;
}

struct Session {
    Project& project;
    ListHistory& history;
};

Reply New(Session& s, const Json&) {
    s.project = Project();
    return {std::nullopt, std::nullopt, true};
}

Reply Open(Session& s, const Json& command) {
    ProjectFileRead read = ParseProjectJson(TextOf(command, "text"));
    if (!read.file) {
        return Refused(read.error);
    }
    s.project = Project(std::move(read.file->header), std::move(read.file->rows));
    return {std::nullopt, std::nullopt, true};
}

Reply SetHeader(Session& s, const Json& command) {
    // The page edits the three texts; the site is a command of its own.
    ProjectHeader header = s.project.Header();
    header.object = TextOf(command, "object");
    header.designer = TextOf(command, "designer");
    header.checker = TextOf(command, "checker");
    if (header == s.project.Header()) {
        return Unchanged();
    }
    return Step("изменение заголовка", {{Kind::Header, {}, {}, std::move(header)}});
}

// One field of the title block, {"key": file key, "text"}: a date that is no
// date, or a stage of none of the list, is refused as the desktop's header
// refuses it, and the header stays as it was.
Reply SetTitleField(Session& s, const Json& command) {
    const TitleField* field = FindTitleFieldByKey(TextOf(command, "key"));
    if (!field) {
        return Refused("Нет такого поля заголовка");
    }
    const std::string text = TextOf(command, "text");
    if (auto refusal = TitleFieldRefusal(*field, text)) {
        return Refused(*refusal);
    }
    ProjectHeader header = s.project.Header();
    header.*field->text = text;
    if (header == s.project.Header()) {
        return Unchanged();
    }
    return Step("изменение заголовка", {{Kind::Header, {}, {}, std::move(header)}});
}

Reply SetSite(Session& s, const Json& command) {
    const auto site = command.find("site");
    if (site == command.end() || site->is_null()) {
        return SiteStep(s.project, s.history, std::nullopt);
    }
    if (!site->is_number_integer()) {
        return Refused("Нет такого пункта строительства");
    }
    return SiteStep(s.project, s.history, site->get<int>());
}

Reply Edit(Session& s, const Json& command) {
    const auto row = RowOf(command, s.project.RowCount(), false);
    const auto column = command.find("column");
    const auto columns = ProjectColumns();
    if (!row || column == command.end() || !column->is_number_unsigned() ||
        column->get<std::size_t>() >= columns.size()) {
        return Refused("Нет такой ячейки");
    }
    const ProjectColumn& edited = columns[column->get<std::size_t>()];
    CellEdit edit = EditCell(edited, s.project.Row(*row), TextOf(command, "text"));
    if (!edit.row) {
        return Refused(edit.error);
    }
    if (*edit.row == s.project.Row(*row)) {
        return Unchanged();
    }
    return Step("изменение «" + ColumnHeader(edited) + "»",
                {Replaced({{*row, std::move(*edit.row)}})});
}

// Every cell of the rows and columns named that the designer may type into
// goes back to its start; a length or a calculation cannot be empty and stays.
Reply Clear(Session& s, const Json& command) {
    const auto rows = PlacesOf(command, "rows", s.project.RowCount());
    const auto columns = ColumnsOf(command);
    if (!rows || !columns) {
        return Refused("Нет такой ячейки");
    }
    std::vector<std::pair<std::size_t, PipeRow>> changed;
    for (const std::size_t r : *rows) {
        PipeRow row = s.project.Row(r);
        for (const ProjectColumn* column : *columns) {
            if (!IsEditable(*column) || !CellApplies(*column, row)) {
                continue;
            }
            if (CellEdit edit = EditCell(*column, row, {}); edit.row) {
                row = std::move(*edit.row);
            }
        }
        if (row != s.project.Row(r)) {
            changed.emplace_back(r, std::move(row));
        }
    }
    if (changed.empty()) {
        return Unchanged();
    }
    return Step("удаление содержимого ячеек", {Replaced(std::move(changed))});
}

// A new row as the list window adds one: by all criteria, every input at its
// start, with the length asked.
Reply Insert(Session& s, const Json& command) {
    PipeRow row;
    if (auto problem = GiveLength(row, command)) {
        return RefusedLength(*problem);
    }
    const auto at = RowOf(command, s.project.RowCount(), true);
    std::vector<PipeRow> rows{std::move(row)};
    return Step("добавление строки", {Inserted(at.value_or(s.project.RowCount()), std::move(rows))});
}

// The calculation on the page's screen as a new last row, with the length
// asked, at the list's site or, where the list has none, at the screen's;
// with "check", only whether the screen can join the list.
Reply AddScreen(Session& s, const Json& command) {
    CellEdit screen = ScreenRow(JsonText(command.value("request", Json::object())));
    if (!screen.row) {
        return Refused(screen.error);
    }
    // The screen is checked before its length is asked, as on the desktop.
    if (command.value("check", false)) {
        return Unchanged();
    }
    if (auto problem = GiveLength(*screen.row, command)) {
        return RefusedLength(*problem);
    }
    std::vector<ListEdit> edits;
    // A list of no site takes the screen's, so that the pipe is calculated
    // where the screen calculated it; a list's own site stays the object's.
    const Json request = command.value("request", Json::object());
    const auto site = request.is_object() ? request.find("site") : request.end();
    if (!s.project.Header().site && site != request.end() && site->is_number_integer() &&
        FindStation(site->get<int>())) {
        ProjectHeader header = s.project.Header();
        header.site = site->get<int>();
        edits.push_back({Kind::Header, {}, {}, std::move(header)});
    }
    std::vector<PipeRow> rows{std::move(*screen.row)};
    edits.push_back(Inserted(s.project.RowCount(), std::move(rows)));
    return Step("добавление строки из расчета", std::move(edits));
}

Reply Remove(Session& s, const Json& command) {
    auto rows = PlacesOf(command, "rows", s.project.RowCount());
    if (!rows) {
        // One row by its place, as an older page asks.
        const auto row = RowOf(command, s.project.RowCount(), false);
        rows = row ? std::optional(std::vector<std::size_t>{*row}) : std::nullopt;
    }
    if (!rows || rows->empty()) {
        return Unchanged();
    }
    const char* text = rows->size() == 1 ? "удаление строки" : "удаление строк";
    return Step(text, {{Kind::Remove, std::move(*rows), {}, {}}});
}

// Copies of the rows named, put in below the last of them.
Reply Duplicate(Session& s, const Json& command) {
    const auto rows = PlacesOf(command, "rows", s.project.RowCount());
    if (!rows || rows->empty()) {
        return Unchanged();
    }
    std::vector<PipeRow> copies;
    for (const std::size_t r : *rows) {
        copies.push_back(s.project.Row(r));
    }
    return Step("дублирование строки", {Inserted(rows->back() + 1, std::move(copies))});
}

// The row one place up (step -1) or down (step 1).
Reply Move(Session& s, const Json& command) {
    const auto row = RowOf(command, s.project.RowCount(), false);
    const long long step = command.value("step", 0LL);
    if (!row || (step != -1 && step != 1)) {
        return Unchanged();
    }
    const long long to = static_cast<long long>(*row) + step;
    if (to < 0 || to >= static_cast<long long>(s.project.RowCount())) {
        return Unchanged();
    }
    return Step("перемещение строки",
                {{Kind::Move, {*row, static_cast<std::size_t>(to)}, {}, {}}});
}

// A block of tab-separated text from the row named on (the end of the list
// without one), into the columns named, in the order the page shows them.
Reply Paste(Session& s, const Json& command) {
    const SheetRows block = ReadSheetText(TextOf(command, "text"));
    const auto columns = ColumnsOf(command);
    if (!columns) {
        return Refused("Нет такой ячейки");
    }
    if (block.empty()) {
        return Unchanged();
    }
    const std::size_t first = RowOf(command, s.project.RowCount(), true).value_or(s.project.RowCount());
    PastedRows pasted = PasteBlock(s.project, first, *columns, block);
    if (!pasted.error.empty()) {
        return Refused("Вставка не выполнена.\n" + pasted.error);
    }
    std::vector<ListEdit> edits;
    if (!pasted.edited.empty()) {
        edits.push_back(Replaced(std::move(pasted.edited)));
    }
    if (!pasted.added.empty()) {
        edits.push_back(Inserted(s.project.RowCount(), std::move(pasted.added)));
    }
    if (edits.empty()) {
        return Unchanged();
    }
    return Step("вставка ячеек", std::move(edits));
}

// The cells of the rows and columns named as a spreadsheet takes them: an
// input left to its start value goes out empty, so it pastes back the same.
Reply Copy(Session& s, const Json& command) {
    const auto rows = PlacesOf(command, "rows", s.project.RowCount());
    const auto columns = ColumnsOf(command);
    if (!rows || !columns) {
        return Refused("Нет такой ячейки");
    }
    SheetRows block;
    for (const std::size_t r : *rows) {
        const ProjectCell cell{r, s.project.Row(r), s.project.Result(r)};
        std::vector<std::string>& line = block.emplace_back();
        for (const ProjectColumn* column : *columns) {
            line.push_back(GivenCellText(*column, cell));
        }
    }
    return {std::nullopt, TextJson(WriteSheetText(block)), false};
}

Reply Rows(Session& s, const Json& command) {
    const auto number = [&](const char* name) {
        const auto it = command.find(name);
        return it != command.end() && it->is_number_unsigned() ? it->get<std::size_t>() : 0;
    };
    return {std::nullopt, JsonText(RowsJson(s.project, number("from"), number("count"))), false};
}

// The whole list with every row, for the printed list.
Reply View(Session& s, const Json&) {
    Json view = SummaryJson(s.project, s.history);
    view["rows"] = RowsJson(s.project, 0, s.project.RowCount())["rows"];
    return {std::nullopt, JsonText(view), false};
}

Reply Summary(Session&, const Json&) {
    return Unchanged();
}

Reply Save(Session& s, const Json&) {
    return {std::nullopt, TextJson(ProjectJsonText(s.project)), false};
}

// The page wrote the list where the designer keeps it.
Reply Saved(Session& s, const Json&) {
    s.history.MarkSaved();
    return Unchanged();
}

Reply Csv(Session& s, const Json&) {
    return {std::nullopt, TextJson(ProjectCsvText(s.project)), false};
}

Reply Results(Session& s, const Json&) {
    return {std::nullopt, TextJson(ResultLines(s.project)), false};
}

// The list and its history, for the page to keep and give back with "restore".
Reply State(Session& s, const Json&) {
    const Json state{{"project", ProjectJsonText(s.project)},
                     {"history", Json::parse(s.history.StateJson())}};
    return {std::nullopt, TextJson(JsonText(state)), false};
}

Reply Restore(Session& s, const Json& command) {
    const std::string text = TextOf(command, "state");
    const Json state = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!state.is_object()) {
        return Refused("Сохраненное состояние ведомости не прочитано");
    }
    ProjectFileRead read = ParseProjectJson(state.value("project", std::string()));
    if (!read.file) {
        return Refused(read.error);
    }
    auto history = ListHistory::FromStateJson(JsonText(state.value("history", Json::object())));
    s.project = Project(std::move(read.file->header), std::move(read.file->rows));
    s.history = history.value_or(ListHistory());
    return Unchanged();
}

Reply Undo(Session& s, const Json&) {
    if (auto touch = s.history.Undo(s.project)) {
        return {std::nullopt, ChangeJson(s.project, s.history, *touch), false};
    }
    return Unchanged();
}

Reply Redo(Session& s, const Json&) {
    if (auto touch = s.history.Redo(s.project)) {
        return {std::nullopt, ChangeJson(s.project, s.history, *touch), false};
    }
    return Unchanged();
}

// The workbook's plan, which the page writes as the desktop's .xlsx.
Reply Workbook(Session& s, const Json&) {
    return {std::nullopt, WorkbookJson(ProjectWorkbookPlan(s.project)), false};
}

struct Command {
    std::string_view op;
    Reply (*run)(Session&, const Json&);
};

constexpr std::array<Command, 26> Commands{{
    {"new", New},
    {"open", Open},
    {"header", SetHeader},
    {"site", SetSite},
    {"edit", Edit},
    {"clear", Clear},
    {"insert", Insert},
    {"add", AddScreen},
    {"remove", Remove},
    {"duplicate", Duplicate},
    {"move", Move},
    {"paste", Paste},
    {"copy", Copy},
    {"undo", Undo},
    {"redo", Redo},
    {"rows", Rows},
    {"view", View},
    {"summary", Summary},
    {"save", Save},
    {"saved", Saved},
    {"csv", Csv},
    {"results", Results},
    {"state", State},
    {"restore", Restore},
    {"workbook", Workbook},
    {"title", SetTitleField},
}};

}  // namespace

std::string ListSession::Handle(std::string_view text) {
    const Json command = Json::parse(text.begin(), text.end(), nullptr, false);
    const std::string op = command.is_object() ? TextOf(command, "op") : std::string();
    const auto it = std::find_if(Commands.begin(), Commands.end(),
                                 [&](const Command& c) { return c.op == op; });
    if (it == Commands.end()) {
        return ErrorJson("Неизвестная команда ведомости");
    }
    Session session{project_, history_};
    Reply reply = it->run(session, command);
    if (reply.text) {
        return *reply.text;
    }
    if (reply.step) {
        return ChangeJson(project_, history_, history_.Do(project_, *reply.step));
    }
    if (reply.replaced) {
        history_ = ListHistory();
        return ChangeJson(project_, history_, ListTouch{{}, true});
    }
    Json summary = SummaryJson(project_, history_);
    return JsonText(summary);
}

}  // namespace rezadiv::web
