#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "document/Project.h"
#include "document/ProtocolContent.h"

namespace rezadiv::web {

// The title block of a document as the page draws it: both forms of the
// desktop's block, cell by cell in millimetres from the block's top left
// corner, the first sheet's and the others':
//   {"full": FORM, "short": FORM, "drawing": {"faces": {face: size}, "thin",
//    "thick", "inset", "smallest", "shrink", "frame", "list_margin", "gap"}},
//   FORM = {"width", "height",
//    "cells": [{"x", "y", "width", "height", "runs", "face", "centred",
//               "count"}], "rules": [[x1, y1, x2, y2]]}
// "face" is "caption", "small", "value" or "designation", its size and the
// rest in millimetres as the desktop draws them; a cell whose "count" is
// "sheet" or "sheets" holds the sheet's number or the sheets' count of a
// document of one or two sheets, which the page replaces with the print's.
nlohmann::ordered_json TitleBlockJson(const ProtocolTitleBlock& block);

// The fields of the title block the list's header edits, for the page's
// boxes: {"fields": [{"key", "caption", "kind"}], "stages": ["", "П", "Р"]},
// "kind" "text", "stage" or "date", in the file's order; and the object's
// key and caption, "object": {"key", "caption"}, which the page's
// particulars of its calculations hold beside them.
nlohmann::ordered_json TitleFieldsJson();

// The header of the particulars the page keeps for its calculations'
// protocols, {"object": text, KEY: text, ...} by the fields' keys (a key it
// does not know is left out), or the refusal of the first field whose rule
// refuses its text, as the desktop's dialog refuses it.
std::variant<ProjectHeader, std::string> TitleHeaderOf(const nlohmann::ordered_json& title);

}  // namespace rezadiv::web
