#pragma once

#include <QUndoCommand>

#include <cstddef>
#include <utility>
#include <vector>

#include "document/Project.h"

namespace rezadiv {

class PipeTableModel;

// Every edit of the pipe list as a command of the undo stack. Commands change
// the project through its table model, which tells the views; they never
// touch a widget.

// Each command tells the model which rows it touched, so that the window
// selects exactly those: the rows put in, moved or brought back, or the place
// of the rows taken out.

// New rows put in at a place: added, duplicated, or taken from the main window.
class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(PipeTableModel& model, std::size_t index, std::vector<PipeRow> rows,
                      const QString& text);
    void redo() override;
    void undo() override;

private:
    PipeTableModel& model_;
    std::vector<std::size_t> places_;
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

// Rows edited in place: a cell typed into, or cells cleared. Each committed
// edit is a step of its own. Made, it leaves the selection where the user
// works; undone or done again, it selects its rows.
class EditRowsCommand : public QUndoCommand {
public:
    EditRowsCommand(PipeTableModel& model, std::vector<std::pair<std::size_t, PipeRow>> rows,
                    const QString& text);
    void redo() override;
    void undo() override;

private:
    std::vector<std::size_t> Places() const;

    PipeTableModel& model_;
    std::vector<std::pair<std::size_t, PipeRow>> edited_;
    std::vector<PipeRow> original_;
    bool made_ = false;
};

// The object, the designer, the checker or the building site changed.
class SetHeaderCommand : public QUndoCommand {
public:
    SetHeaderCommand(PipeTableModel& model, ProjectHeader header,
                     const QString& text = QStringLiteral("изменение заголовка"));
    void redo() override;
    void undo() override;

private:
    PipeTableModel& model_;
    ProjectHeader header_;
    ProjectHeader original_;
};

}  // namespace rezadiv
