#include "app/PipeCommands.h"

#include <algorithm>

#include "app/PipeTableModel.h"
#include "workspace/ProjectColumns.h"

namespace rezadiv {

InsertRowsCommand::InsertRowsCommand(PipeTableModel& model, std::size_t index,
                                     std::vector<PipeRow> rows, const QString& text)
    : model_(model), index_(index), rows_(std::move(rows)) {
    setText(text);
}

void InsertRowsCommand::redo() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        model_.InsertRow(index_ + i, rows_[i]);
    }
}

void InsertRowsCommand::undo() {
    for (std::size_t i = rows_.size(); i > 0; --i) {
        model_.RemoveRow(index_ + i - 1);
    }
}

RemoveRowsCommand::RemoveRowsCommand(PipeTableModel& model, std::vector<std::size_t> indices)
    : model_(model), indices_(std::move(indices)) {
    std::sort(indices_.begin(), indices_.end());
    indices_.erase(std::unique(indices_.begin(), indices_.end()), indices_.end());
    setText(indices_.size() == 1 ? QStringLiteral("удаление строки")
                                 : QStringLiteral("удаление строк"));
}

void RemoveRowsCommand::redo() {
    removed_.assign(indices_.size(), PipeRow{});
    // From the bottom up, so that the indices of the rows still to go hold.
    for (std::size_t i = indices_.size(); i > 0; --i) {
        removed_[i - 1] = model_.RemoveRow(indices_[i - 1]);
    }
}

void RemoveRowsCommand::undo() {
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        model_.InsertRow(indices_[i], removed_[i]);
    }
}

MoveRowCommand::MoveRowCommand(PipeTableModel& model, std::size_t from, std::size_t to)
    : model_(model), from_(from), to_(to) {
    setText(QStringLiteral("перемещение строки"));
}

void MoveRowCommand::redo() {
    model_.MoveRow(from_, to_);
}

void MoveRowCommand::undo() {
    model_.MoveRow(to_, from_);
}

EditCellCommand::EditCellCommand(PipeTableModel& model, std::size_t row, int column, PipeRow edited)
    : model_(model), row_(row), column_(column), edited_(std::move(edited)) {
    const auto& header = ProjectColumns()[static_cast<std::size_t>(column)];
    setText(QStringLiteral("изменение «%1»").arg(QString::fromStdString(ColumnHeader(header))));
}

void EditCellCommand::redo() {
    original_ = model_.ReplaceRow(row_, edited_);
}

void EditCellCommand::undo() {
    model_.ReplaceRow(row_, original_);
}

bool EditCellCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditCellCommand*>(other);
    if (next->row_ != row_ || next->column_ != column_) {
        return false;
    }
    edited_ = next->edited_;
    setObsolete(edited_ == original_);
    return true;
}

SetHeaderCommand::SetHeaderCommand(PipeTableModel& model, ProjectHeader header, int field)
    : model_(model), header_(std::move(header)), field_(field) {
    setText(QStringLiteral("изменение заголовка"));
}

void SetHeaderCommand::redo() {
    original_ = model_.SetHeader(header_);
}

void SetHeaderCommand::undo() {
    model_.SetHeader(original_);
}

bool SetHeaderCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const SetHeaderCommand*>(other);
    if (next->field_ != field_) {
        return false;
    }
    header_ = next->header_;
    setObsolete(header_ == original_);
    return true;
}

}  // namespace rezadiv
