#include "web/ListSession.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "api/OutcomeJson.h"
#include "document/CellEdit.h"
#include "document/ProjectColumns.h"
#include "document/ProjectCsv.h"
#include "document/ProjectJson.h"
#include "document/ProjectTotals.h"
#include "document/TitleFields.h"
#include "document/WorkbookPlan.h"
#include "text/SiteText.h"
#include "web/JsonText.h"
#include "web/ScreenRow.h"
#include "web/WorkbookJson.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::json;

std::string ErrorJson(const std::string& problem) {
    return JsonText(Json{{"error", problem}});
}

std::string TextJson(const std::string& text) {
    return JsonText(Json{{"text", text}});
}

// The row a command names, checked against the list; `end` allows the place after the last.
std::optional<std::size_t> RowOf(const Json& command, std::size_t count, bool end) {
    const auto it = command.find("row");
    if (it == command.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const long long row = it->get<long long>();
    const auto limit = static_cast<long long>(count) + (end ? 1 : 0);
    return row >= 0 && row < limit ? std::optional<std::size_t>(row) : std::nullopt;
}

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

// A command changes the list and answers with its view (nothing), or answers
// with a text or a refusal of its own.
using Answer = std::optional<std::string>;

Answer New(Project& project, const Json&) {
    project = Project();
    return std::nullopt;
}

Answer Open(Project& project, const Json& command) {
    ProjectFileRead read = ParseProjectJson(TextOf(command, "text"));
    if (!read.file) {
        return ErrorJson(read.error);
    }
    project = Project(std::move(read.file->header), std::move(read.file->rows));
    return std::nullopt;
}

Answer SetHeader(Project& project, const Json& command) {
    // The page edits the three texts; the site the file brought stays.
    ProjectHeader header = project.Header();
    header.object = TextOf(command, "object");
    header.designer = TextOf(command, "designer");
    header.checker = TextOf(command, "checker");
    project.SetHeader(std::move(header));
    return std::nullopt;
}

// One field of the title block, {"key": file key, "text"}: a date that is no
// date, or a stage of none of the list, is refused as the desktop's header
// refuses it, and the header stays as it was.
Answer SetTitleField(Project& project, const Json& command) {
    const TitleField* field = FindTitleFieldByKey(TextOf(command, "key"));
    if (!field) {
        return ErrorJson("Нет такого поля заголовка");
    }
    const std::string text = TextOf(command, "text");
    if (auto refusal = TitleFieldRefusal(*field, text)) {
        return ErrorJson(*refusal);
    }
    ProjectHeader header = project.Header();
    header.*field->text = text;
    project.SetHeader(std::move(header));
    return std::nullopt;
}

// The title block's fields of the header by their file keys.
Json TitleJson(const ProjectHeader& header) {
    Json title = Json::object();
    for (const TitleField& field : TitleFields) {
        title[std::string(field.fileKey)] = header.*field.text;
    }
    return title;
}

Answer Edit(Project& project, const Json& command) {
    const auto row = RowOf(command, project.RowCount(), false);
    const auto column = command.find("column");
    const auto columns = ProjectColumns();
    if (!row || column == command.end() || !column->is_number_unsigned() ||
        column->get<std::size_t>() >= columns.size()) {
        return ErrorJson("Нет такой ячейки");
    }
    CellEdit edit =
        EditCell(columns[column->get<std::size_t>()], project.Row(*row), TextOf(command, "text"));
    if (!edit.row) {
        return ErrorJson(edit.error);
    }
    project.Replace(*row, std::move(*edit.row));
    return std::nullopt;
}

// A new row as the list window adds one: by all criteria, every input at its start.
Answer Insert(Project& project, const Json& command) {
    const auto row = RowOf(command, project.RowCount(), true);
    project.Insert(row.value_or(project.RowCount()), PipeRow{});
    return std::nullopt;
}

// The calculation on the page's screen as a new last row.
Answer AddScreen(Project& project, const Json& command) {
    CellEdit screen = ScreenRow(JsonText(command.value("request", Json::object())));
    if (!screen.row) {
        return ErrorJson(screen.error);
    }
    project.Insert(project.RowCount(), std::move(*screen.row));
    return std::nullopt;
}

Answer Remove(Project& project, const Json& command) {
    if (const auto row = RowOf(command, project.RowCount(), false)) {
        project.Remove(*row);
    }
    return std::nullopt;
}

Answer View(Project&, const Json&) {
    return std::nullopt;
}

Answer Save(Project& project, const Json&) {
    return TextJson(ProjectJsonText(project));
}

Answer Csv(Project& project, const Json&) {
    return TextJson(ProjectCsvText(project));
}

Answer Results(Project& project, const Json&) {
    return TextJson(ResultLines(project));
}

// The workbook's plan, which the page writes as the desktop's .xlsx.
Answer Workbook(Project& project, const Json&) {
    return WorkbookJson(ProjectWorkbookPlan(project));
}

struct Command {
    std::string_view op;
    Answer (*run)(Project&, const Json&);
};

constexpr std::array<Command, 13> Commands{{
    {"new", New},
    {"open", Open},
    {"header", SetHeader},
    {"edit", Edit},
    {"insert", Insert},
    {"add", AddScreen},
    {"remove", Remove},
    {"view", View},
    {"save", Save},
    {"csv", Csv},
    {"results", Results},
    {"workbook", Workbook},
    {"title", SetTitleField},
}};

}  // namespace

std::string ListSession::View() const {
    const auto columns = ProjectColumns();
    Json rows = Json::array();
    for (std::size_t i = 0; i < project_.RowCount(); ++i) {
        const ProjectCell cell{i, project_.Row(i), project_.Result(i)};
        Json cells = Json::array();
        Json applies = Json::array();
        for (const ProjectColumn& column : columns) {
            cells.push_back(CellText(column, cell));
            applies.push_back(CellApplies(column, cell.row));
        }
        rows.push_back({{"cells", std::move(cells)},
                        {"applies", std::move(applies)},
                        {"stopped", cell.result.anyStopped}});
    }
    Json totals = Json::array();
    for (const std::vector<std::string>& line : TotalsTexts(TotalsOf(project_), TotalsLayout::Summary)) {
        totals.push_back(line);
    }
    const ProjectHeader& header = project_.Header();
    return JsonText(Json{
        {"header",
         {{"object", header.object},
          {"designer", header.designer},
          {"checker", header.checker},
          {"site", project_.Site() ? SiteLineText(*project_.Site()) : std::string()},
          {"title", TitleJson(header)}}},
        {"rows", std::move(rows)},
        {"totals", std::move(totals)}});
}

std::string ListSession::Handle(std::string_view text) {
    const Json command = Json::parse(text.begin(), text.end(), nullptr, false);
    const std::string op = command.is_object() ? TextOf(command, "op") : std::string();
    const auto it = std::find_if(Commands.begin(), Commands.end(),
                                 [&](const Command& c) { return c.op == op; });
    if (it == Commands.end()) {
        return ErrorJson("Неизвестная команда ведомости");
    }
    if (auto answer = it->run(project_, command)) {
        return *answer;
    }
    return View();
}

}  // namespace rezadiv::web
