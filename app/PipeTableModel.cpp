/*
 * Presents a project's pipe rows to Qt's table views and carries out the changes to them. Reading
 * goes through data, which puts together a column's description, the row's inputs and its
 * calculated result. Typed and cleared cells are checked by EditCell and become one command on the
 * undo stack, if a stack is set. The methods that insert, remove, replace or move rows or set the
 * header change the project at once and do not touch the stack; those that displace something
 * return it, so that it can be put back. ProjectChanged comes last, when the project is whole
 * again.
 */
#include "app/PipeTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QUndoStack>

#include <map>
#include <string>
#include <utility>

#include "app/PipeCommands.h"
#include "document/CellEdit.h"
#include "document/ProjectColumns.h"
#include "document/RowRuns.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

// The index is not checked: a caller has to pass a column from 0 to columnCount() - 1.
const ProjectColumn& ColumnAt(int column) {
    return ProjectColumns()[static_cast<std::size_t>(column)];
}

// A row whose calculation gave no thickness stands out in red; a row where
// some criterion stopped while another gave the thickness, in yellow.
const QColor StoppedRow(255, 214, 214);
const QColor PartlyStoppedRow(255, 243, 196);
// Cells the designer cannot type into.
const QColor ComputedCell(238, 238, 238);

// A row that stopped, or whose insulation fails another criterion, wants a look.
bool WantsALook(const PipeResult& result) {
    return result.stopped || result.anyStopped || !result.others.unmet.empty();
}

}  // namespace

PipeTableModel::PipeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int PipeTableModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of a cell with a valid parent; a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(project_.RowCount());
}

int PipeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ProjectColumns().size());
}

QVariant PipeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto r = static_cast<std::size_t>(index.row());
    const ProjectColumn& column = ColumnAt(index.column());
    const PipeRow& row = project_.Row(r);
    const PipeResult& result = project_.Result(r);
    // Whether the column has a meaning for this row's inputs; an editable column can still be
    // closed in some rows.
    const bool applies = CellApplies(column, row);
    switch (role) {
        case Qt::DisplayRole:
            // A choice left blank names what it stands for, greyed as not given.
            if (const std::string meaning = BlankChoiceMeaning(column, ProjectCell{r, row, result});
                !meaning.empty()) {
                return Q(meaning);
            }
            return Q(CellText(column, ProjectCell{r, row, result}));
        // The editor gets the cell's own text, not the meaning shown for a blank choice, so that
        // opening and closing a blank cell does not write that meaning into the row.
        case Qt::EditRole:
            return Q(CellText(column, ProjectCell{r, row, result}));
        case Qt::ForegroundRole:
            if (!BlankChoiceMeaning(column, ProjectCell{r, row, result}).empty()) {
                return QBrush(QApplication::palette().color(QPalette::Disabled, QPalette::Text));
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (IsNumeric(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole:
            // The order decides: the colour of a stopped row covers its grey cells too, and red
            // goes before yellow. An empty value leaves the background to the view.
            if (result.stopped) {
                return QBrush(StoppedRow);
            }
            if (result.anyStopped) {
                return QBrush(PartlyStoppedRow);
            }
            return IsEditable(column) && applies ? QVariant() : QVariant(QBrush(ComputedCell));
        case Qt::ToolTipRole:
            // A row's messages on every cell; otherwise the whole of a long text.
            if (!result.messages.empty() || !result.others.unmet.empty()) {
                return Q(RowMessagesText(result));
            }
            // Reached only when the row has no messages, since those take the tooltip of every
            // cell in it.
            if (const std::string hint = RegionCellHint(column, ProjectCell{r, row, result});
                !hint.empty()) {
                return Q(hint);
            }
            if (HoldsLongText(column)) {
                const QString text = Q(CellText(column, ProjectCell{r, row, result}));
                return text.isEmpty() ? QVariant() : QVariant(text);
            }
            return {};
        case Qt::DecorationRole:
            // The warning sign stands in the row number's column alone, once per row.
            if (column.kind == ColumnKind::RowNumber && WantsALook(result)) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
        case CopyRole:
            return Q(GivenCellText(column, ProjectCell{r, row, result}));
        case ChoicesRole: {
            QStringList choices;
            for (const std::string& choice : CellChoices(column)) {
                choices << Q(choice);
            }
            return choices;
        }
        default:
            return {};
    }
}

QVariant PipeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows count from 0 in the model and from 1 on screen.
        return section + 1;
    }
    // Checked before ColumnAt, which would read past the columns.
    if (section < 0 || section >= columnCount()) {
        return {};
    }
    return Q(ColumnHeader(ColumnAt(section)));
}

Qt::ItemFlags PipeTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ProjectColumn& column = ColumnAt(index.column());
    if (IsEditable(column) &&
        CellApplies(column, project_.Row(static_cast<std::size_t>(index.row())))) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool PipeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags are asked again because setData can be called without an editor, and a computed or
    // closed cell must not be written that way.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const auto r = static_cast<std::size_t>(index.row());
    const PipeRow& row = project_.Row(r);
    // The edit is checked as the file checks a row, so the list always saves.
    const ProjectColumn& column = ColumnAt(index.column());
    CellEdit edit = EditCell(column, row, Utf8(value.toString()));
    if (!edit.row) {
        emit EditRefused(Q(edit.error));
        return false;
    }
    // A text that leaves the row equal to what it was is accepted but makes no undo step, so the
    // list does not become modified by it.
    if (*edit.row != row) {
        PushEdit({{r, std::move(*edit.row)}},
                 QStringLiteral("изменение «%1»").arg(Q(ColumnHeader(column))));
    }
    return true;
}

// All the cells go into one undo step. False means that nothing changed, either because no cell
// could be cleared or because they were empty already, and then no step is made.
bool PipeTableModel::ClearCells(const QModelIndexList& cells) {
    std::map<std::size_t, PipeRow> rows;
    for (const QModelIndex& cell : cells) {
        if (!(flags(cell) & Qt::ItemIsEditable)) {
            continue;
        }
        const auto r = static_cast<std::size_t>(cell.row());
        // The first cell of a row copies the row into the map; later cells of that row find the
        // copy and add to it. Three cells cleared in row 2 thus give one entry with all three
        // changes, where a fresh copy each time would keep only the last.
        PipeRow& row = rows.try_emplace(r, project_.Row(r)).first->second;
        // A length or a calculation cannot be empty; such a cell stays.
        if (CellEdit edit = EditCell(ColumnAt(cell.column()), row, {}); edit.row) {
            row = std::move(*edit.row);
        }
    }
    std::vector<std::pair<std::size_t, PipeRow>> changed;
    for (auto& [r, row] : rows) {
        // Compared with the project's row, which is still untouched here, so rows that end up the
        // same stay out of the step.
        if (row != project_.Row(r)) {
            changed.emplace_back(r, std::move(row));
        }
    }
    if (changed.empty()) {
        return false;
    }
    PushEdit(std::move(changed), QStringLiteral("удаление содержимого ячеек"));
    return true;
}

void PipeTableModel::PushEdit(std::vector<std::pair<std::size_t, PipeRow>> rows,
                              const QString& text) {
    // With a stack the change is left to the command, as applying it here as well would do it
    // twice. Without one the rows are replaced directly, and the old ones are dropped.
    if (undoStack_) {
        undoStack_->push(new EditRowsCommand(*this, std::move(rows), text));
        return;
    }
    ReplaceRows(std::move(rows));
}

// From the top down, so that each run goes where the places count with the
// runs above it already in.
void PipeTableModel::InsertRows(const std::vector<std::size_t>& at, std::vector<PipeRow> rows) {
    // Row i goes to place at[i], so both lists must be of one length: missing rows are filled with
    // default ones, surplus rows are dropped. The places are those the rows have after the
    // insertion, in ascending order.
    rows.resize(at.size());
    // Each run is a half-open range of positions in at, not of rows. For places 2, 3 and 7 the
    // runs are 0 to 2 and 2 to 3, so Qt is told of rows 2 to 3, then of row 7; its last row is
    // inclusive, hence last - 1.
    for (const auto& [first, last] : RowRuns(at)) {
        beginInsertRows({}, static_cast<int>(at[first]), static_cast<int>(at[last - 1]));
        project_.InsertBlock(
            at[first], {std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(first)),
                        std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(last))});
        endInsertRows();
    }
    emit ProjectChanged();
}

// From the bottom up, so that the places of the runs still to go hold.
std::vector<PipeRow> PipeTableModel::RemoveRows(const std::vector<std::size_t>& at) {
    // The result keeps the order of at although the runs go backwards. For places 2, 3 and 7, row
    // 7 leaves first and lands in removed[2], then rows 2 and 3 land in removed[0] and removed[1].
    // InsertRows with the same places puts them all back.
    std::vector<PipeRow> removed(at.size());
    const auto runs = RowRuns(at);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        const auto [first, last] = *run;
        beginRemoveRows({}, static_cast<int>(at[first]), static_cast<int>(at[last - 1]));
        std::vector<PipeRow> block = project_.RemoveBlock(at[first], last - first);
        endRemoveRows();
        std::move(block.begin(), block.end(), removed.begin() + static_cast<std::ptrdiff_t>(first));
    }
    emit ProjectChanged();
    return removed;
}

// Returns the former rows in the order the new ones came, so pairing them with the same indexes
// undoes the change. The number of rows stays the same, and every index must exist.
std::vector<PipeRow> PipeTableModel::ReplaceRows(
    std::vector<std::pair<std::size_t, PipeRow>> rows) {
    std::vector<PipeRow> old;
    old.reserve(rows.size());
    for (auto& [index, row] : rows) {
        old.push_back(project_.Replace(index, std::move(row)));
        const int at = static_cast<int>(index);
        // The whole row is announced, not just the edited cell, because its results and colours
        // may differ as well.
        emit dataChanged(this->index(at, 0), this->index(at, columnCount() - 1));
    }
    emit ProjectChanged();
    return old;
}

void PipeTableModel::MoveRow(std::size_t from, std::size_t to) {
    // Qt does not accept a move of a row onto itself, and a place past the end has no row, so such
    // calls end before any signal.
    if (from == to || from >= project_.RowCount() || to >= project_.RowCount()) {
        return;
    }
    // The target to is the row's place after the move. Moving row 1 to 3 gives Qt the destination
    // 4, moving row 3 to 1 gives it 1.
    const int f = static_cast<int>(from);
    const int t = static_cast<int>(to);
    // The destination counts rows before the move: below the target when moving down.
    beginMoveRows({}, f, f, {}, t > f ? t + 1 : t);
    project_.Move(from, to);
    endMoveRows();
    // The numbers of the rows in between have changed.
    emit dataChanged(index(std::min(f, t), 0), index(std::max(f, t), columnCount() - 1));
    emit ProjectChanged();
}

// Changes nothing; it passes on which rows a change concerned, and the list window selects them.
// The places must be those after the change, so this comes once the rows are in their final order.
void PipeTableModel::Touch(const std::vector<std::size_t>& rows) {
    QList<int> touched;
    for (const std::size_t r : rows) {
        touched << static_cast<int>(r);
    }
    emit RowsTouched(touched);
}

// Returns the former header; setting that again restores the former state.
ProjectHeader PipeTableModel::SetHeader(ProjectHeader header) {
    ProjectHeader old = project_.SetHeader(std::move(header));
    // Another site has recomputed every row.
    const ProjectHeader& now = project_.Header();
    // An empty list is left out because its last row would be -1, which gives no valid index.
    if (old.site != now.site && rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    // HeaderChanged goes first, so the header and the site are up to date before the totals are
    // shown.
    emit HeaderChanged();
    emit ProjectChanged();
    return old;
}

// Replaces the whole list without an undo step. The stack is not cleared here, and its commands
// describe rows of the former list, so the caller has to see to it. The reset makes views drop
// their selection and current cell.
void PipeTableModel::ResetProject(Project project) {
    beginResetModel();
    project_ = std::move(project);
    endResetModel();
    emit HeaderChanged();
    emit ProjectChanged();
}

}  // namespace rezadiv
