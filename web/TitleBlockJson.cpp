/*
 * Carries the title block between the document library and the page, both ways. Outward,
 * TitleBlockJson gives two drawn forms with the measures needed to draw them, and TitleFieldsJson
 * gives the fields a user fills in. Inward, TitleHeaderOf reads the filled fields into a project
 * header or refuses them. The last two share their keys through TitleFields and the object's key,
 * so a field added to that table is both offered and read back.
 */
#include "web/TitleBlockJson.h"

#include "document/ListPrintColumns.h"
#include "document/ProjectFileKeys.h"
#include "document/TitleBlockForm.h"
#include "document/TitleFields.h"
#include "web/ProtocolJson.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::ordered_json;
namespace form = title_block;

// The same words serve as a cell's "face" and as the keys of "faces" in DrawingJson, so the page
// can look up a cell's size by its face. Value shares the closing return with any value not
// listed.
const char* FaceName(form::CellFace face) {
    switch (face) {
        case form::CellFace::Caption:
            return "caption";
        case form::CellFace::Small:
            return "small";
        case form::CellFace::Designation:
            return "designation";
        case form::CellFace::Value:
            break;
    }
    return "value";
}

// An empty word marks a cell that holds neither the sheet number nor the number of sheets.
const char* CountName(form::CellCount count) {
    switch (count) {
        case form::CellCount::Sheet:
            return "sheet";
        case form::CellCount::Sheets:
            return "sheets";
        case form::CellCount::None:
            break;
    }
    return "";
}

const char* KindName(TitleFieldKind kind) {
    switch (kind) {
        case TitleFieldKind::Stage:
            return "stage";
        case TitleFieldKind::Date:
            return "date";
        case TitleFieldKind::Text:
            break;
    }
    return "text";
}

Json FormJson(const form::Form& shape) {
    Json cells = Json::array();
    for (const form::Cell& cell : shape.cells) {
        cells.push_back({{"x", cell.x},
                         {"y", cell.y},
                         {"width", cell.width},
                         {"height", cell.height},
                         {"runs", RunsJson(cell.text)},
                         {"face", FaceName(cell.face)},
                         {"centred", cell.centred},
                         {"count", CountName(cell.count)}});
    }
    Json rules = Json::array();
    for (const form::Rule& rule : shape.rules) {
        // Each rule is a bare array of its two end points, [x1, y1, x2, y2], so the order of the
        // numbers matters.
        rules.push_back({rule.x1, rule.y1, rule.x2, rule.y2});
    }
    // The width is one constant for all forms, while the height belongs to the form given.
    return {{"width", form::Width},
            {"height", shape.height},
            {"cells", std::move(cells)},
            {"rules", std::move(rules)}};
}

// How the desktop draws the forms' texts and lines and where it places the
// forms on its sheets, for the page to do the same.
Json DrawingJson() {
    Json faces = Json::object();
    // The faces are listed by hand: a new one must be added here too, or cells would name a face
    // that has no size in "faces".
    for (const form::CellFace face : {form::CellFace::Caption, form::CellFace::Small,
                                      form::CellFace::Value, form::CellFace::Designation}) {
        faces[FaceName(face)] = form::FaceSize(face);
    }
    return {{"faces", std::move(faces)},
            {"thin", form::ThinLine},
            {"thick", form::ThickLine},
            {"inset", form::TextInset},
            {"smallest", form::SmallestFace},
            {"shrink", form::FaceShrink},
            {"frame", form::ProtocolFrameMargin},
            {"list_margin", form::ListMargin},
            {"gap", form::BodyGap}};
}

}  // namespace

nlohmann::ordered_json TitleBlockJson(const ProtocolTitleBlock& block) {
    // The first sheet's form of one sheet and the second's of two: the page
    // writes the real sheet and count in.
    return {{"full", FormJson(form::FormOf(block, 1, 1))},
            {"short", FormJson(form::FormOf(block, 2, 2))},
            {"drawing", DrawingJson()}};
}

nlohmann::ordered_json TitleFieldsJson() {
    Json fields = Json::array();
    for (const TitleField& field : TitleFields) {
        fields.push_back({{"key", field.fileKey},
                          {"caption", field.caption},
                          {"kind", KindName(field.kind)}});
    }
    // The object's caption is the printed list's label without its colon.
    std::string object = listprint::ObjectLabel;
    // Without a colon, find gives npos and substr keeps the whole label; "Name: " would become
    // "Name".
    object = object.substr(0, object.find(':'));
    // The object goes out beside the fields and not among them, just as TitleHeaderOf reads it
    // apart from its loop.
    return {{"fields", std::move(fields)},
            {"stages", TitleStages},
            {"object", {{"key", projectkeys::Object}, {"caption", object}}}};
}

// Header members other than the object and the title fields keep their defaults.
std::variant<ProjectHeader, std::string> TitleHeaderOf(const nlohmann::ordered_json& title) {
    if (!title.is_object()) {
        return std::string("Неверные реквизиты");
    }
    const auto text = [&title](std::string_view key) {
        // A missing key and a value that is not a string both read as empty text, so {"key": 5}
        // counts as not filled in and is no refusal by itself.
        const auto it = title.find(std::string(key));
        return it != title.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    ProjectHeader header;
    header.object = text(projectkeys::Object);
    for (const TitleField& field : TitleFields) {
        header.*field.text = text(field.fileKey);
    }
    // Checked once all the fields are in, because the check is given the whole header.
    if (auto refusal = TitleFieldsRefusal(header)) {
        return std::move(*refusal);
    }
    return header;
}

}  // namespace rezadiv::web
