#pragma once

#include <nlohmann/json.hpp>

#include "document/ProtocolContent.h"

namespace rezadiv::web {

// The protocol's content for the page to lay out, block by block:
//   {"object": ..., "date": ..., "blocks": [{"kind": "formula", "runs": [...]},
//    {"kind": "table", "table": {"header": [...], "rows": [[...]], "widths": [...],
//     "numeric": [...]}}]}
// Every text, a table's cells too, comes as its runs {"text": "t"}, {"text":
// "m", "script": "sub"}, split by the protocol's one reader of its marks.
nlohmann::ordered_json ProtocolJson(const ProtocolContent& content);

}  // namespace rezadiv::web
