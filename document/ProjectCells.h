#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "document/Project.h"
#include "document/ProjectColumn.h"
#include "engine/DesignAir.h"

namespace rezadiv {

// True when the row has this cell: an input its calculation reads, the
// hours of the heating period where it reads the season, or any other column. A cell that does not
// apply is shown empty and not edited.
bool CellApplies(const ProjectColumn& column, const PipeRow& row);

// One row of the list as the columns read it; `index` counts from 0.
struct ProjectCell {
    std::size_t index;
    const PipeRow& row;
    const PipeResult& result;
};

// The cell as the list shows it (decimal comma); empty where it does not apply.
// An input not given shows the start value its calculation reads.
std::string CellText(const ProjectColumn& column, const ProjectCell& cell);

// The cell as the row gives it, for a copy that is pasted back as the same
// pipe: an input or option left to its start value is empty, though the list
// shows that value.
std::string GivenCellText(const ProjectColumn& column, const ProjectCell& cell);

// The word a choice cell left blank stands for, the option its calculation
// takes without one ("круглый год"); empty where the cell shows a word, and
// for any other cell.
std::string BlankChoiceMeaning(const ProjectColumn& column, const ProjectCell& cell);

// What a row wants looked at, as the list's tooltip of the row: its
// messages, then the other criteria its insulation does not meet, a line each
// (a message's own line breaks as spaces); empty when there is nothing.
std::string RowMessagesText(const PipeResult& result);

// The hint of a region cell whose row takes the region of the site's
// subject, having none of its own (RegionHint); empty for any other cell.
std::string RegionCellHint(const ProjectColumn& column, const ProjectCell& cell);

// The air a column of criterion airs shows: the one its criterion took where
// the row's calculation takes that criterion and it applies; else none.
std::optional<DesignAir> CellAir(const ProjectColumn& column, const ProjectCell& cell);

// The cell as a number for a spreadsheet, or nothing for a text or an empty cell.
std::optional<double> CellNumber(const ProjectColumn& column, const ProjectCell& cell);

}  // namespace rezadiv
