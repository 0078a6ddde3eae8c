#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndexList>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

#include "document/Project.h"

class QUndoStack;

namespace rezadiv {

// The pipe list as a table: one row per pipe, one column per entry of the
// project's column table. Inputs are edited in place; an accepted edit goes
// onto the undo stack as a command, which changes the project through the
// methods below. Each change recomputes only the rows it touches, tells the
// views of a run of following rows as one block, and the totals once.
class PipeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PipeTableModel(QObject* parent = nullptr);

    const Project& GetProject() const { return project_; }
    // Where edits made in the table go; without a stack they apply at once.
    void SetUndoStack(QUndoStack* stack) { undoStack_ = stack; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Empties every one of the cells that can be empty, as one edit: an input
    // goes back to not given, a mark or a description to no text. The other
    // cells stay as they are. False when nothing changed.
    bool ClearCells(const QModelIndexList& cells);

    // The changes the undo commands make; each returns what it took away.
    // `at` holds the places, ascending, that the rows have in the list with them.
    void InsertRows(const std::vector<std::size_t>& at, std::vector<PipeRow> rows);
    std::vector<PipeRow> RemoveRows(const std::vector<std::size_t>& at);
    // Puts each row in place of the one at its index; returns the old rows in order.
    std::vector<PipeRow> ReplaceRows(std::vector<std::pair<std::size_t, PipeRow>> rows);
    void MoveRow(std::size_t from, std::size_t to);
    ProjectHeader SetHeader(ProjectHeader header);
    // Says which rows a change has touched, for the window to select exactly those.
    void Touch(const std::vector<std::size_t>& rows);

    // A new or opened list in place of the current one; not an edit.
    void ResetProject(Project project);

    // The texts a choice cell offers, empty for other cells.
    static constexpr int ChoicesRole = Qt::UserRole + 1;
    // The text a copy of the cell carries: what the row gives, empty for a
    // start value, so that pasted back it makes the same pipe.
    static constexpr int CopyRole = Qt::UserRole + 2;

signals:
    // A change has touched these rows: the window selects them and shows the
    // first. A row past the end names the place of rows taken out.
    void RowsTouched(const QList<int>& rows);
    // The rows, their results or the header have changed.
    void ProjectChanged();
    void HeaderChanged();
    // A typed text that the cell cannot take, and why.
    void EditRefused(const QString& reason);

private:
    // Puts the edited rows onto the undo stack, or in place without one.
    void PushEdit(std::vector<std::pair<std::size_t, PipeRow>> rows, const QString& text);

    Project project_;
    QUndoStack* undoStack_ = nullptr;
};

}  // namespace rezadiv
