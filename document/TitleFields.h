#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "document/Project.h"
#include "document/ProtocolContent.h"

namespace rezadiv {

// The fields of a design's title block as the project's header holds them:
// one row each, read by the file, the list's header editor, the dialog of
// the program's own fields and the settings, so that a key or a caption is
// named once.

enum class TitleFieldKind {
    Text,
    Stage,  // "П", "Р" or none
    Date,   // a date of signing, "ДД.ММ.ГГГГ", or none
};

struct TitleField {
    std::string ProjectHeader::*text;
    std::string_view fileKey;  // also the key of the program's settings
    std::string_view caption;  // what a form labels it with
    TitleFieldKind kind = TitleFieldKind::Text;
};

// Every field of the title block, in the order the file writes them.
extern const std::array<TitleField, 11> TitleFields;

// The designer and the checker, which every version of the file holds; the
// other fields only version 2.
bool InEveryVersion(const TitleField& field);

// The title block's stages of design, after none.
inline constexpr std::array<std::string_view, 3> TitleStages{"", "П", "Р"};

// A role of the title block: who signs, with the name and date fields.
struct TitleRole {
    std::string_view caption;       // "Разработал"
    std::string_view blockCaption;  // "Разраб.", as the block's narrow cell has it
    std::string ProjectHeader::*name;
    std::string ProjectHeader::*date;
};

// The signers in the block's order, top to bottom.
extern const std::array<TitleRole, 4> TitleRoles;

// The row of a field of the header, or nullptr.
const TitleField* FindTitleField(std::string ProjectHeader::*text);

// True for a real date written "ДД.ММ.ГГГГ".
bool IsSigningDate(std::string_view text);

inline constexpr std::string_view SigningDateRule = "нужна дата в виде ДД.ММ.ГГГГ";
inline constexpr std::string_view StageRule = "нужна стадия «П», «Р» или пусто";

// Why the field cannot hold this text, in Russian, or none; an empty text is
// always allowed.
std::optional<std::string> TitleFieldRule(const TitleField& field, std::string_view text);

// The refusal of a text for the field, as "Дата (Проверил): нужна дата в
// виде ДД.ММ.ГГГГ", or none.
std::optional<std::string> TitleFieldRefusal(const TitleField& field, std::string_view text);

// The row of the field a file key names, or nullptr.
const TitleField* FindTitleFieldByKey(std::string_view fileKey);

// The first field of the header that its rule refuses, as "Дата (Проверил):
// нужна дата в виде ДД.ММ.ГГГГ", or none.
std::optional<std::string> TitleFieldsRefusal(const ProjectHeader& header);

// The title block as every writer of a document draws it, from the header
// and the document's name.
ProtocolTitleBlock TitleBlockOf(const ProjectHeader& header, std::string documentName);

}  // namespace rezadiv
