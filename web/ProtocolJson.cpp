/*
 * Writes a protocol's content as JSON blocks in their own order, followed by its title block.
 * Block texts and table cells alike pass through RunsJson, so subscripts and superscripts reach
 * the page as separate runs and not as marks inside a string. RunsJson is also open to other code
 * that has marked texts to send.
 */
#include "web/ProtocolJson.h"

#include "document/ProtocolRuns.h"
#include "web/TitleBlockJson.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::ordered_json;

// The page's word for each kind; a kind the page does not know it lays out
// as a paragraph or, with a table, as a table.
const char* KindName(ProtocolBlockKind kind) {
    switch (kind) {
        case ProtocolBlockKind::Title:
            return "title";
        case ProtocolBlockKind::Heading:
            return "heading";
        case ProtocolBlockKind::Subheading:
            return "subheading";
        case ProtocolBlockKind::Paragraph:
            return "paragraph";
        case ProtocolBlockKind::Formula:
            return "formula";
        case ProtocolBlockKind::Warning:
            return "warning";
        case ProtocolBlockKind::Table:
            return "table";
        case ProtocolBlockKind::Signatures:
            return "signatures";
    }
    // Reached only by a value outside the cases above.
    return "paragraph";
}

// Meant for raised or lowered runs only: a Normal one would come out as "super", so RunsJson tests
// for it before calling.
const char* ScriptName(RunScript script) {
    return script == RunScript::Sub ? "sub" : "super";
}

Json CellsJson(const std::vector<std::string>& cells) {
    Json row = Json::array();
    for (const std::string& cell : cells) {
        row.push_back(RunsJson(cell));
    }
    return row;
}

Json TableJson(const ProtocolTable& table) {
    Json rows = Json::array();
    for (const auto& row : table.rows) {
        rows.push_back(CellsJson(row));
    }
    // Header and cells are split into runs; the widths and numeric flags go out just as the table
    // holds them.
    return {{"header", CellsJson(table.header)},
            {"rows", std::move(rows)},
            {"widths", table.widths},
            {"numeric", table.numeric}};
}

}  // namespace

nlohmann::ordered_json RunsJson(std::string_view text) {
    Json runs = Json::array();
    for (const TextRun& run : SplitRuns(text)) {
        Json part{{"text", run.text}};
        // An ordinary run gets no "script" key at all, so its absence means text on the line.
        if (run.script != RunScript::Normal) {
            part["script"] = ScriptName(run.script);
        }
        runs.push_back(std::move(part));
    }
    return runs;
}

nlohmann::ordered_json ProtocolJson(const ProtocolContent& content) {
    Json blocks = Json::array();
    for (const ProtocolBlock& block : content.blocks) {
        Json shown{{"kind", KindName(block.kind)}, {"runs", RunsJson(block.text)}};
        // The key is left out when the table has neither header nor rows; a table with rows but no
        // header is still sent. The test looks at the contents and not at the kind, so a block of
        // another kind may carry a table too.
        if (!block.table.header.empty() || !block.table.rows.empty()) {
            shown["table"] = TableJson(block.table);
        }
        blocks.push_back(std::move(shown));
    }
    return {{"object", content.object},
            {"date", content.date},
            {"blocks", std::move(blocks)},
            {"titleBlock", TitleBlockJson(content.titleBlock)}};
}

}  // namespace rezadiv::web
