/*
 * Wraps each change of the pipe list as an undoable command over PipeTableModel. The undo stack
 * calls redo once when a command is pushed, so constructors only store what is needed and redo
 * makes the change. What redo displaces is kept in the command for undo to put back. The row
 * commands then pass the affected places to the model's Touch.
 */
#include "app/PipeCommands.h"

#include <algorithm>
#include <utility>

#include "app/PipeTableModel.h"

namespace rezadiv {

InsertRowsCommand::InsertRowsCommand(PipeTableModel& model, std::size_t index,
                                     std::vector<PipeRow> rows, const QString& text)
    : model_(model), rows_(std::move(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Two rows inserted at 3 get the places 3 and 4. The list must not be empty, as undo takes
        // its first place.
        places_.push_back(index + i);
    }
    setText(text);
}

void InsertRowsCommand::redo() {
    model_.InsertRows(places_, rows_);
    model_.Touch(places_);
}

void InsertRowsCommand::undo() {
    model_.RemoveRows(places_);
    model_.Touch({places_.front()});
}

RemoveRowsCommand::RemoveRowsCommand(PipeTableModel& model, std::vector<std::size_t> indices)
    : model_(model), indices_(std::move(indices)) {
    std::sort(indices_.begin(), indices_.end());
    // Places {4, 2, 4} become {2, 4}: unique drops only neighbouring duplicates, hence the sort
    // before it. At least one place is required, since redo uses the front.
    indices_.erase(std::unique(indices_.begin(), indices_.end()), indices_.end());
    setText(indices_.size() == 1 ? QStringLiteral("удаление строки")
                                 : QStringLiteral("удаление строк"));
}

void RemoveRowsCommand::redo() {
    removed_ = model_.RemoveRows(indices_);
    model_.Touch({indices_.front()});
}

void RemoveRowsCommand::undo() {
    // Rows and places match by position, as RemoveRows returned them.
    model_.InsertRows(indices_, removed_);
    model_.Touch(indices_);
}

MoveRowCommand::MoveRowCommand(PipeTableModel& model, std::size_t from, std::size_t to)
    : model_(model), from_(from), to_(to) {
    setText(QStringLiteral("перемещение строки"));
}

void MoveRowCommand::redo() {
    model_.MoveRow(from_, to_);
    model_.Touch({to_});
}

void MoveRowCommand::undo() {
    // Swapping the arguments reverses the move because to_ is the row's index after it.
    model_.MoveRow(to_, from_);
    model_.Touch({from_});
}

EditRowsCommand::EditRowsCommand(PipeTableModel& model,
                                 std::vector<std::pair<std::size_t, PipeRow>> rows,
                                 const QString& text)
    : model_(model), edited_(std::move(rows)) {
    setText(text);
}

std::vector<std::size_t> EditRowsCommand::Places() const {
    std::vector<std::size_t> places;
    for (const auto& [index, row] : edited_) {
        places.push_back(index);
    }
    return places;
}

void EditRowsCommand::redo() {
    original_ = model_.ReplaceRows(edited_);
    // exchange returns the old flag, so the first redo, made by the push, skips Touch, and every
    // later one calls it.
    if (std::exchange(made_, true)) {
        model_.Touch(Places());
    }
}

void EditRowsCommand::undo() {
    std::vector<std::pair<std::size_t, PipeRow>> original;
    for (std::size_t i = 0; i < edited_.size(); ++i) {
        // original_[i] is the former row at the place of edited_[i]; edited_ itself stays intact
        // for another redo.
        original.emplace_back(edited_[i].first, original_[i]);
    }
    model_.ReplaceRows(std::move(original));
    model_.Touch(Places());
}

SetHeaderCommand::SetHeaderCommand(PipeTableModel& model, ProjectHeader header, const QString& text)
    : model_(model), header_(std::move(header)) {
    setText(text);
}

void SetHeaderCommand::redo() {
    // SetHeader hands back the header it replaces, which undo needs.
    original_ = model_.SetHeader(header_);
}

void SetHeaderCommand::undo() {
    model_.SetHeader(original_);
}

}  // namespace rezadiv
