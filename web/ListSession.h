#pragma once

#include <string>
#include <string_view>

#include "document/Project.h"
#include "web/ListHistory.h"

namespace rezadiv::web {

// The pipe list the page holds while it is open, changed by commands of the
// page and answered with what the page shows. Every rule is the documents':
// the file is read and written by the project file's code, a cell is edited
// by the list's cell rules, a block is pasted by the list's paste rule, the
// texts of the cells are the list window's. Every change of the list is a
// step of its history, undone and made again here, as the desktop's list does.
//
// A command is a JSON object {"op": ..., ...}. A change answers the list's
// summary (ListView.h's SummaryJson) with "touched", the rows the desktop's
// list would select after it, and either "changed" (the rows edited in place,
// each {"index", ...RowJson}) or "reshaped": true (rows came, went or moved:
// the page asks again for the rows in view with "rows"). A command may answer
// a text {"text"} (save, csv, results, copy, state), the plan of the list's
// workbook ("workbook", web/WorkbookJson.h), or {"error": "..."} with the
// refusal the desktop program gives; a refused command changes nothing.
// "title" sets one field of the title block, {"key": its file key, "text"},
// which the summary's header holds under "title" by the fields' file keys.
class ListSession {
public:
    std::string Handle(std::string_view command);

    const Project& GetProject() const { return project_; }

private:
    Project project_;
    ListHistory history_;
};

}  // namespace rezadiv::web
