#pragma once

#include <string>
#include <string_view>

namespace rezadiv::web {

// The documents the page prints, as the desktop's: the calculation protocol
// and the printed pipe list, their content from the document library, their
// sheets laid out by the browser's print. A command names the day the
// document is dated, {"date": [2027, 1, 4]}, and
// what it is of; a refusal answers {"error": "..."}.

// The protocol of the calculation on the page's screen, {"request": {...}}
// as the page calculates it (api/PageRequest.h), with the page's particulars
// of its calculations where it keeps any, "title": {...} (TitleHeaderOf in
// web/TitleBlockJson.h), or of a whole list,
// {"project": "<the project file's text>"}: ProtocolJson's form.
std::string ProtocolAnswer(std::string_view command);

// The printed list of a project, {"project": "<the project file's text>"}:
//   {"title", "object", "date", "site", "columns": [{"caption", "width",
//    "numeric"}], "rows": [[text, ...]], "summary": {"caption", "columns",
//    "rows"}, "signatures": [[role, name]], "titleBlock"}
// widths in millimetres, texts as the desktop's printed list has them.
std::string PrintedListAnswer(std::string_view command);

}  // namespace rezadiv::web
