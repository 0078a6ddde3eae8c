#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/Project.h"

namespace rezadiv::web {

// One change of the list that knows how to take itself back: rows put in at
// places (ascending, each counted with the rows above it already in), rows
// taken out from places (ascending), rows put in place of others, one row
// moved from places[0] to places[1], or the header replaced.
struct ListEdit {
    enum class Kind { Insert, Remove, Replace, Move, Header };
    Kind kind = Kind::Replace;
    std::vector<std::size_t> places;
    std::vector<PipeRow> rows;  // Insert, Replace: the rows put in
    ProjectHeader header;       // Header: the header put in
};

// An undo step of the list as the designer names it ("удаление строки") and
// the edits it makes, in order.
struct ListStep {
    std::string text;
    std::vector<ListEdit> edits;
};

// What a step did: the rows the desktop's list selects after it, and whether
// rows came, went or moved, or the header changed (which may bring another
// site and so recompute every row); otherwise only the touched rows changed.
struct ListTouch {
    std::vector<std::size_t> rows;
    bool reshaped = false;
};

// Makes the step's edits and returns the step that undoes them.
ListStep ApplyStep(Project& project, const ListStep& step, ListTouch& touch);

// The undo and redo stacks of the page's list. Each step keeps only the rows
// it changed, so an undo recomputes only those rows, as the desktop's
// commands do; the whole list is never copied.
class ListHistory {
public:
    // Makes a new step; the steps undone before it cannot be redone any more.
    ListTouch Do(Project& project, const ListStep& step);
    // Takes back or makes again the last step; nothing without one.
    std::optional<ListTouch> Undo(Project& project);
    std::optional<ListTouch> Redo(Project& project);

    // The names of the steps Undo and Redo would take; empty without one.
    std::string UndoText() const;
    std::string RedoText() const;
    bool Empty() const { return undo_.empty() && redo_.empty(); }

    // The list as it stands is the one saved; it stays so until a step
    // leads away from it, and becomes so again when undo or redo leads back.
    void MarkSaved() { saved_ = undo_.size(); }
    bool Modified() const { return saved_ != undo_.size(); }

    // The history as JSON, and a history read back from it (or none when
    // the text is not one). Rows are kept in the project file's form.
    std::string StateJson() const;
    static std::optional<ListHistory> FromStateJson(std::string_view text);

private:
    std::optional<ListTouch> Take(Project& project, std::vector<ListStep>& from,
                                  std::vector<ListStep>& to);

    std::vector<ListStep> undo_;  // steps that undo what was done, last on top
    std::vector<ListStep> redo_;  // steps that make again what was undone
    // The depth of undo_ at which the list was saved; none when that state
    // can no longer be reached.
    std::optional<std::size_t> saved_ = 0;
};

}  // namespace rezadiv::web
