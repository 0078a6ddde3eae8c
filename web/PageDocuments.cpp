/*
 * Answers the page's two document commands, the calculation protocol and the printed pipe list, as
 * JSON text. Both go first through ReadCommand, which parses the command and settles its date, and
 * then build their content from the project the command carries or, for the protocol, from the
 * screen's request. The helpers that can fail return either their result or a message, and the two
 * entry points turn a message into the error answer. The code here keeps nothing between calls, so
 * each command must carry all its document needs.
 */
#include "web/PageDocuments.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "api/CalcAnswer.h"
#include "api/PageRequest.h"
#include "document/ListPrintColumns.h"
#include "document/ProjectJson.h"
#include "document/ProjectTotals.h"
#include "document/ProtocolBuilder.h"
#include "document/TitleFields.h"
#include "text/SiteText.h"
#include "web/JsonText.h"
#include "web/ProtocolJson.h"
#include "web/TitleBlockJson.h"
#include "web/WebRequest.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::ordered_json;

std::string ErrorJson(const std::string& problem) {
    return JsonText(Json{{"error", problem}});
}

// The day a command names, [year, month, day], as the documents' headers
// state it: "04.01.2027".
std::optional<std::string> DateOf(const Json& command) {
    const auto date = command.find("date");
    if (date == command.end() || !date->is_array() || date->size() != 3) {
        return std::nullopt;
    }
    // Inclusive bounds of year, month and day, in the order of the array: [2027, 13, 1] is refused
    // at its second part.
    constexpr int Low[] = {1, 1, 1};
    constexpr int High[] = {9999, 12, 31};
    int parts[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& part = (*date)[i];
        // The integer test has to come first: get<int> throws on a string and would cut 4.5 down
        // to 4.
        if (!part.is_number_integer() || part.get<int>() < Low[i] || part.get<int>() > High[i]) {
            return std::nullopt;
        }
        parts[i] = part.get<int>();
    }
    return ProtocolDateText(parts[0], parts[1], parts[2]);
}

// The project a command carries as the text of its file.
std::variant<Project, std::string> ProjectOf(const Json& command) {
    const auto text = command.find("project");
    if (text == command.end() || !text->is_string()) {
        return std::string("Нет ведомости");
    }
    ProjectFileRead read = ParseProjectJson(text->get<std::string>());
    if (!read.file) {
        return read.error;
    }
    // The read is local and done with, so its header and rows are moved into the project rather
    // than copied.
    return Project(std::move(read.file->header), std::move(read.file->rows));
}

// The protocol of the screen's calculation, at the site the page holds, which
// the protocol names even where the calculation takes no air from it; what
// the screen refuses to calculate has no protocol but the refusal. The
// page's particulars, where the command carries them, head it and fill its
// title block as the desktop window's do.
std::variant<ProtocolContent, std::string> ScreenProtocol(const Json& command, std::string date) {
    // at() throws when the key is missing, so the caller checks for "request" before coming here.
    const Json& request = command.at("request");
    // Written back to text because both the calculation and the reading of the request below take
    // text; giving both the same string keeps the site and the calculated figures of one request.
    const std::string text = JsonText(request);
    auto calculated = CalculateScreen(text);
    if (const auto* problem = std::get_if<std::string>(&calculated)) {
        return *problem;
    }
    const api::CalcAnswer& answered = std::get<PageCalculation>(calculated).answer;
    // Read a second time only for the site. std::get would throw on a refusal, so this relies on
    // CalculateScreen having accepted the same text above.
    const auto asked = api::ReadPageRequest(text);
    const ClimateStation* site = std::get<api::Request>(asked).inputs.site;
    ProtocolHeading heading;
    // Without the key, only the date and the site are set in the heading. A key that is present
    // but not an object, null included, is refused by TitleHeaderOf.
    if (const auto title = command.find("title"); title != command.end()) {
        auto header = TitleHeaderOf(*title);
        if (const auto* problem = std::get_if<std::string>(&header)) {
            return *problem;
        }
        heading = HeadingOfHeader(std::get<ProjectHeader>(header), std::move(date), site);
    } else {
        heading.date = std::move(date);
        heading.site = site;
    }
    return BuildProtocol(heading, {ProtocolPipeOfRun(*answered.pipeRun, answered.options)});
}

Json ColumnJson(const std::string& caption, double width, bool numeric) {
    return {{"caption", caption}, {"width", width}, {"numeric", numeric}};
}

Json TableRowsJson(const Project& project) {
    // Taken once for the whole project and handed to every cell, so all rows are written against
    // the same list columns.
    const std::vector<ProjectColumn> listColumns = FileColumns(project);
    Json rows = Json::array();
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        const ProjectCell cell{i, project.Row(i), project.Result(i)};
        Json texts = Json::array();
        for (const listprint::PrintColumn& c : listprint::PrintColumns) {
            texts.push_back(listprint::CellTextOf(c, cell, listColumns));
        }
        rows.push_back(std::move(texts));
    }
    return rows;
}

// The column headers and the rows are both asked for with TotalsLayout::Summary, which keeps each
// text under its own header; change the layout in both places or in neither.
Json SummaryJson(const Project& project) {
    Json columns = Json::array();
    const auto totals = TotalsColumns(TotalsLayout::Summary);
    for (std::size_t c = 0; c < totals.size(); ++c) {
        // A column past the end of the width table takes the first width instead of reading beyond
        // the array: with three widths, the fourth column (c = 3) gets SummaryWidths[0].
        const double width = c < std::size(listprint::SummaryWidths) ? listprint::SummaryWidths[c]
                                                                       : listprint::SummaryWidths[0];
        columns.push_back(ColumnJson(ColumnHeader(totals[c]), width, IsNumeric(totals[c])));
    }
    return {{"caption", listprint::SummaryCaption},
            {"columns", std::move(columns)},
            {"rows", TotalsTexts(TotalsOf(project), TotalsLayout::Summary)}};
}

// The captions here and the cells in TableRowsJson walk the same PrintColumns, so the n-th caption
// heads the n-th text of every row.
Json PrintedListJson(const Project& project, const std::string& date) {
    Json columns = Json::array();
    for (const listprint::PrintColumn& c : listprint::PrintColumns) {
        columns.push_back(ColumnJson(listprint::Caption(c), c.width, listprint::IsNumber(c)));
    }
    Json signatures = Json::array();
    for (const listprint::Signatory& line : listprint::Signatures) {
        // As signatures is an array, the braces append a two-element array; on an object the same
        // call would add a key with its value. The name is read from the header through the line's
        // member pointer.
        signatures.push_back({line.role, project.Header().*line.name});
    }
    return {{"title", ProjectListTitleText},
            {"object", listprint::ObjectLabel + project.Header().object},
            {"date", listprint::DateLabel + date},
            {"site", project.Site() ? SiteLineText(*project.Site()) : std::string()},
            {"columns", std::move(columns)},
            {"rows", TableRowsJson(project)},
            {"summary", SummaryJson(project)},
            {"signatures", std::move(signatures)},
            {"titleBlock", TitleBlockJson(TitleBlockOf(project.Header(), ProjectListTitleText))}};
}

// A command read: its date and the rest, or the refusal.
std::variant<std::pair<Json, std::string>, std::string> ReadCommand(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it meets the same refusal as a valid array or number.
    Json command = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!command.is_object()) {
        return std::string("Неизвестная команда документа");
    }
    auto date = DateOf(command);
    if (!date) {
        return std::string("Не задана дата документа");
    }
    // The date is already a text of its own, so moving the command away does not touch it. The
    // command keeps its "date" key.
    return std::pair{std::move(command), std::move(*date)};
}

}  // namespace

// A command with both "request" and "project" is answered by its request, and the project is not
// read.
std::string ProtocolAnswer(std::string_view text) {
    const auto read = ReadCommand(text);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return ErrorJson(*problem);
    }
    const auto& [command, date] = std::get<std::pair<Json, std::string>>(read);
    std::variant<ProtocolContent, std::string> content;
    if (command.contains("request")) {
        content = ScreenProtocol(command, date);
    } else {
        auto project = ProjectOf(command);
        if (auto* problem = std::get_if<std::string>(&project)) {
            return ErrorJson(*problem);
        }
        content = ProjectProtocol(std::get<Project>(project), date);
    }
    // Catches a refusal from either branch; a project that could not be read has already returned
    // above.
    if (const auto* problem = std::get_if<std::string>(&content)) {
        return ErrorJson(*problem);
    }
    return JsonText(ProtocolJson(std::get<ProtocolContent>(content)));
}

// Takes a project only: a command with just a "request" gets ProjectOf's refusal.
std::string PrintedListAnswer(std::string_view text) {
    const auto read = ReadCommand(text);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return ErrorJson(*problem);
    }
    const auto& [command, date] = std::get<std::pair<Json, std::string>>(read);
    auto project = ProjectOf(command);
    if (const auto* problem = std::get_if<std::string>(&project)) {
        return ErrorJson(*problem);
    }
    return JsonText(PrintedListJson(std::get<Project>(project), date));
}

}  // namespace rezadiv::web
