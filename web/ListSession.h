#pragma once

#include <string>
#include <string_view>

#include "document/Project.h"

namespace rezadiv::web {

// The pipe list the page holds while it is open, changed by commands of the
// page and answered with what the page shows. Every rule is the documents':
// the file is read and written by the project file's code, a cell is edited
// by the list's cell rules, the texts of the cells are the list window's.
//
// A command is a JSON object {"op": ..., ...}; the answer is the view of the
// list {"header", "rows", "totals"}, a text {"text"} (save, csv, results), or
// {"error": "..."} with the refusal the desktop program gives; "workbook"
// answers the plan of the list's workbook (web/WorkbookJson.h); "title" sets
// one field of the title block, {"key", "text"}, which the view's header
// holds under "title" by the fields' file keys.
class ListSession {
public:
    std::string Handle(std::string_view command);

private:
    std::string View() const;

    Project project_;
};

}  // namespace rezadiv::web
