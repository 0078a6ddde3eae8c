#pragma once

#include <nlohmann/json.hpp>

#include "document/ProtocolContent.h"

namespace rezadiv::web {

// The protocol's content for the page to lay out, block by block:
//   {"object": ..., "date": ..., "blocks": [{"kind": "formula", "runs": [...]},
//    {"kind": "table", "table": {"header": [...], "rows": [[...]], "widths": [...],
//     "numeric": [...]}}]}
// Every text, a table's cells too, comes as its runs {"text": "t"}, {"text":
// "m", "script": "sub"}, split by the protocol's one reader of its marks;
// "titleBlock" is the block's two forms (web/TitleBlockJson.h).
nlohmann::ordered_json ProtocolJson(const ProtocolContent& content);

// A text as its runs, as above.
nlohmann::ordered_json RunsJson(std::string_view text);

}  // namespace rezadiv::web
