/*
 * Keeps the undo and redo steps of a pipe list and makes their edits on the project. Applying an
 * edit yields its inverse, so ApplyStep turns a step into the one that takes it back; Do puts that
 * on the undo stack, and Undo and Redo pass steps between the two stacks through Take. The stacks
 * hold places and not row identities, so a step is right only for the list state it was made for,
 * and Take checks it with Fits first. StateJson and FromStateJson carry both stacks and the saved
 * mark through text.
 */
#include "web/ListHistory.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "document/ProjectJson.h"
#include "document/RowRuns.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::json;
using Kind = ListEdit::Kind;

// From the top down, so that each run goes where its places count with the runs above it.
void InsertRows(Project& project, const std::vector<std::size_t>& places,
                const std::vector<PipeRow>& rows) {
    // A run is a half-open range of indices into places, and rows runs parallel to places. With
    // places {1, 2, 5}, the first two rows go in at 1 as one block, then the third at 5, a place
    // that already counts those two.
    for (const auto& [first, last] : RowRuns(places)) {
        project.InsertBlock(places[first], {rows.begin() + static_cast<std::ptrdiff_t>(first),
                                            rows.begin() + static_cast<std::ptrdiff_t>(last)});
    }
}

// From the bottom up, so that the places above stay where they were.
std::vector<PipeRow> RemoveRows(Project& project, const std::vector<std::size_t>& places) {
    // Sized beforehand because the runs are taken backwards: each block lands at its own run's
    // index, which keeps the result parallel to places, as InsertRows needs. With places {1, 2,
    // 5}, the row at 5 leaves first and is stored at index 2.
    std::vector<PipeRow> removed(places.size());
    const auto runs = RowRuns(places);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        std::vector<PipeRow> block = project.RemoveBlock(places[run->first], run->second - run->first);
        std::move(block.begin(), block.end(), removed.begin() + static_cast<std::ptrdiff_t>(run->first));
    }
    return removed;
}

// Makes one edit and returns the edit that takes it back.
ListEdit Apply(Project& project, const ListEdit& edit, ListTouch& touch) {
    std::vector<std::size_t>& touched = touch.rows;
    // A header may bring another site, which recomputes every row.
    touch.reshaped = touch.reshaped || edit.kind != Kind::Replace;
    switch (edit.kind) {
        case Kind::Insert:
            InsertRows(project, edit.places, edit.rows);
            touched = edit.places;
            // The inverse carries no rows, since removing them hands them back for the next
            // inverse.
            return {Kind::Remove, edit.places, {}, {}};
        case Kind::Remove: {
            std::vector<PipeRow> removed = RemoveRows(project, edit.places);
            // The rows are gone, so the first place stands for the spot they left. It needs at
            // least one place in the edit.
            touched = {edit.places.front()};
            return {Kind::Insert, edit.places, std::move(removed), {}};
        }
        case Kind::Replace: {
            std::vector<PipeRow> old;
            for (std::size_t i = 0; i < edit.places.size(); ++i) {
                old.push_back(project.Replace(edit.places[i], edit.rows[i]));
            }
            touched = edit.places;
            return {Kind::Replace, edit.places, std::move(old), {}};
        }
        case Kind::Move:
            project.Move(edit.places[0], edit.places[1]);
            touched = {edit.places[1]};
            // Swapped places undo the move: a row taken from 2 to 5 goes back from 5 to 2.
            return {Kind::Move, {edit.places[1], edit.places[0]}, {}, {}};
        case Kind::Header:
            return {Kind::Header, {}, {}, project.SetHeader(edit.header)};
    }
    return edit;
}

// Whether the step's edits fit a list of `count` rows, one after another: a
// history read back from the browser's storage may belong to another list.
bool Fits(const ListStep& step, std::size_t count) {
    for (const ListEdit& edit : step.edits) {
        const std::vector<std::size_t>& places = edit.places;
        const bool ascending = std::adjacent_find(places.begin(), places.end(),
                                                  std::greater_equal<>()) == places.end();
        switch (edit.kind) {
            case Kind::Insert:
                // A place counts the rows inserted before it, hence count + i. With 3 rows, {3, 4}
                // appends two rows, while {3, 5} would leave a gap and fails.
                for (std::size_t i = 0; i < places.size(); ++i) {
                    if (places[i] > count + i) {
                        return false;
                    }
                }
                if (!ascending || places.empty() || edit.rows.size() != places.size()) {
                    return false;
                }
                // The next edit of the step is checked against the length this one would leave.
                count += places.size();
                break;
            case Kind::Remove:
                // In ascending places the last is the largest, so testing it alone bounds them
                // all.
                if (!ascending || places.empty() || places.back() >= count) {
                    return false;
                }
                count -= places.size();
                break;
            case Kind::Replace:
                if (edit.rows.size() != places.size() ||
                    std::any_of(places.begin(), places.end(), [&](std::size_t p) { return p >= count; })) {
                    return false;
                }
                break;
            case Kind::Move:
                // The target must be an existing index too: in a list of 4 rows the last place to
                // move to is 3, not 4.
                if (places.size() != 2 || places[0] >= count || places[1] >= count) {
                    return false;
                }
                break;
            case Kind::Header:
                break;
        }
    }
    return true;
}

// The order must follow the values of Kind, because StepJson indexes this array by kind and EditOf
// casts the index back. The words are also what stored histories hold, so changing one makes older
// text unreadable.
constexpr const char* KindWords[] = {"insert", "remove", "replace", "move", "header"};

Json StepJson(const ListStep& step) {
    Json edits = Json::array();
    for (const ListEdit& edit : step.edits) {
        // The header and rows travel as project file text whatever the kind, even with no rows,
        // because EditOf refuses an edit whose file does not parse.
        edits.push_back({{"kind", KindWords[static_cast<int>(edit.kind)]},
                         {"places", edit.places},
                         {"file", ProjectJsonText(edit.header, edit.rows)}});
    }
    return {{"text", step.text}, {"edits", std::move(edits)}};
}

std::optional<ListEdit> EditOf(const Json& json) {
    const auto kind = std::find(std::begin(KindWords), std::end(KindWords),
                                json.value("kind", std::string()));
    const auto places = json.find("places");
    if (kind == std::end(KindWords) || places == json.end() || !places->is_array()) {
        return std::nullopt;
    }
    ProjectFileRead file = ParseProjectJson(json.value("file", std::string()));
    if (!file.file) {
        return std::nullopt;
    }
    ListEdit edit{static_cast<Kind>(kind - std::begin(KindWords)), {},
                  std::move(file.file->rows), std::move(file.file->header)};
    for (const Json& place : *places) {
        // Negative and fractional numbers are refused here, since get would convert them to some
        // other place without an error.
        if (!place.is_number_unsigned()) {
            return std::nullopt;
        }
        edit.places.push_back(place.get<std::size_t>());
    }
    return edit;
}

std::optional<std::vector<ListStep>> StepsOf(const Json& json) {
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::vector<ListStep> steps;
    for (const Json& step : json) {
        if (!step.is_object() || !step.contains("edits") || !step["edits"].is_array()) {
            return std::nullopt;
        }
        // The reference stays valid while the edits are added, because steps grows again only on
        // the next turn of the loop.
        ListStep& read = steps.emplace_back(ListStep{step.value("text", std::string()), {}});
        for (const Json& edit : step["edits"]) {
            auto made = edit.is_object() ? EditOf(edit) : std::nullopt;
            if (!made) {
                return std::nullopt;
            }
            read.edits.push_back(std::move(*made));
        }
    }
    return steps;
}

}  // namespace

ListStep ApplyStep(Project& project, const ListStep& step, ListTouch& touch) {
    ListStep back{step.text, {}};
    for (const ListEdit& edit : step.edits) {
        back.edits.push_back(Apply(project, edit, touch));
    }
    // Inverses must run last edit first, as each one's places count in the list its own edit left
    // behind. A step of edits A, B is taken back by B's inverse, then A's.
    std::reverse(back.edits.begin(), back.edits.end());
    return back;
}

ListTouch ListHistory::Do(Project& project, const ListStep& step) {
    ListTouch touched;
    undo_.push_back(ApplyStep(project, step, touched));
    redo_.clear();
    // The saved list lay among the steps undone: nothing leads back to it now.
    if (saved_ && *saved_ >= undo_.size()) {
        // The mark is compared with the number of steps done. Saved at 3 and undone twice, one
        // step remains; the new one makes two, and 3 >= 2 forgets the mark. Saved at 1 it would
        // stay, since one undo still leads there.
        saved_.reset();
    }
    return touched;
}

// Takes the last step of `from`, makes it, and puts the step that takes it
// back on `to`; a step that does not fit the list drops the whole history.
std::optional<ListTouch> ListHistory::Take(Project& project, std::vector<ListStep>& from,
                                           std::vector<ListStep>& to) {
    if (from.empty()) {
        return std::nullopt;
    }
    // The whole step is checked before its first edit, so one that does not fit leaves the project
    // unchanged.
    if (!Fits(from.back(), project.RowCount())) {
        *this = ListHistory();
        // Cleared separately, so that no place counts as the saved one, whatever mark a new
        // history starts with.
        saved_.reset();
        return std::nullopt;
    }
    ListTouch touched;
    to.push_back(ApplyStep(project, from.back(), touched));
    // Removed only after it is applied, because ApplyStep reads the step by reference from this
    // stack.
    from.pop_back();
    return touched;
}

std::optional<ListTouch> ListHistory::Undo(Project& project) {
    return Take(project, undo_, redo_);
}

std::optional<ListTouch> ListHistory::Redo(Project& project) {
    return Take(project, redo_, undo_);
}

std::string ListHistory::UndoText() const {
    return undo_.empty() ? std::string() : undo_.back().text;
}

std::string ListHistory::RedoText() const {
    return redo_.empty() ? std::string() : redo_.back().text;
}

std::string ListHistory::StateJson() const {
    Json undo = Json::array();
    for (const ListStep& step : undo_) {
        undo.push_back(StepJson(step));
    }
    Json redo = Json::array();
    for (const ListStep& step : redo_) {
        redo.push_back(StepJson(step));
    }
    return JsonText(Json{{"undo", std::move(undo)},
                         {"redo", std::move(redo)},
                         {"saved", saved_ ? Json(*saved_) : Json(nullptr)}});
}

std::optional<ListHistory> ListHistory::FromStateJson(std::string_view text) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object and so gives nullopt below.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    // An absent stack reads as an empty one. Whether the steps suit the project is not asked here;
    // Take asks it for each step as it is used.
    auto undo = StepsOf(json.value("undo", Json::array()));
    auto redo = StepsOf(json.value("redo", Json::array()));
    if (!undo || !redo) {
        return std::nullopt;
    }
    ListHistory history;
    history.undo_ = std::move(*undo);
    history.redo_ = std::move(*redo);
    const Json saved = json.value("saved", Json(nullptr));
    // The null that StateJson writes for no mark comes back as no mark, as does any value that is
    // not an unsigned whole number.
    history.saved_ = saved.is_number_unsigned() ? std::optional(saved.get<std::size_t>()) : std::nullopt;
    return history;
}

}  // namespace rezadiv::web
