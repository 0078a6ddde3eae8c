#pragma once

#include <QUndoCommand>

#include <cstddef>
#include <vector>

#include "workspace/Project.h"

namespace rezadiv {

class PipeTableModel;

// Every edit of the pipe list as a command of the undo stack. Commands change
// the project through its table model, which tells the views; they never
// touch a widget.

// New rows put in at a place: added, duplicated, or taken from the main window.
class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(PipeTableModel& model, std::size_t index, std::vector<PipeRow> rows,
                      const QString& text);
    void redo() override;
    void undo() override;

private:
    PipeTableModel& model_;
    std::size_t index_;
    std::vector<PipeRow> rows_;
};

// Rows taken out; `indices` name rows of the list as it stands, in any order.
class RemoveRowsCommand : public QUndoCommand {
public:
    RemoveRowsCommand(PipeTableModel& model, std::vector<std::size_t> indices);
    void redo() override;
    void undo() override;

private:
    PipeTableModel& model_;
    std::vector<std::size_t> indices_;  // ascending
    std::vector<PipeRow> removed_;      // in the order of indices_
};

// One row moved to another place.
class MoveRowCommand : public QUndoCommand {
public:
    MoveRowCommand(PipeTableModel& model, std::size_t from, std::size_t to);
    void redo() override;
    void undo() override;

private:
    PipeTableModel& model_;
    std::size_t from_;
    std::size_t to_;
};

// A cell typed into: the row as it becomes. Typing into the same cell again
// right after makes one step, and a step that comes back to where it started
// leaves the stack.
class EditCellCommand : public QUndoCommand {
public:
    EditCellCommand(PipeTableModel& model, std::size_t row, int column, PipeRow edited);
    void redo() override;
    void undo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    static constexpr int Id = 1301;

private:
    PipeTableModel& model_;
    std::size_t row_;
    int column_;
    PipeRow edited_;
    PipeRow original_;
};

// The object, the designer or the checker changed; the same field typed
// again right after makes one step.
class SetHeaderCommand : public QUndoCommand {
public:
    SetHeaderCommand(PipeTableModel& model, ProjectHeader header, int field);
    void redo() override;
    void undo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    static constexpr int Id = 1302;

private:
    PipeTableModel& model_;
    ProjectHeader header_;
    ProjectHeader original_;
    int field_;
};

}  // namespace rezadiv
