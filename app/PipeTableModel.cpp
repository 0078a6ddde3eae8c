#include "app/PipeTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStringList>
#include <QStyle>
#include <QUndoStack>

#include <string>

#include "app/PipeCommands.h"
#include "workspace/ProjectColumns.h"

namespace rezadiv {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const ProjectColumn& ColumnAt(int column) {
    return ProjectColumns()[static_cast<std::size_t>(column)];
}

bool IsNumeric(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::RowNumber:
        case ColumnKind::Length:
        case ColumnKind::Value:
        case ColumnKind::Thickness:
        case ColumnKind::CylinderCount:
        case ColumnKind::Volume:
            return true;
        default:
            return false;
    }
}

bool IsLongText(ColumnKind kind) {
    return kind == ColumnKind::Mark || kind == ColumnKind::Description || kind == ColumnKind::Check;
}

// A row whose calculation gave no thickness stands out in red; a row where
// some criterion stopped while another gave the thickness, in yellow.
const QColor StoppedRow(255, 214, 214);
const QColor PartlyStoppedRow(255, 243, 196);
// Cells the designer cannot type into.
const QColor ComputedCell(238, 238, 238);

QString MessagesText(const PipeResult& result) {
    QStringList lines;
    for (const CalcMessage& message : result.messages) {
        lines << Q(message.text).replace('\n', ' ');
    }
    return lines.join('\n');
}

}  // namespace

PipeTableModel::PipeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int PipeTableModel::rowCount(const QModelIndex& parent) const {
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
    const bool applies = CellApplies(column, row);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Q(CellText(column, ProjectCell{r, row, result}));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (IsNumeric(column.kind) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole:
            if (result.stopped) {
                return QBrush(StoppedRow);
            }
            if (result.anyStopped) {
                return QBrush(PartlyStoppedRow);
            }
            return IsEditable(column) && applies ? QVariant() : QVariant(QBrush(ComputedCell));
        case Qt::ToolTipRole:
            // A row's messages on every cell; otherwise the whole of a long text.
            if (!result.messages.empty()) {
                return MessagesText(result);
            }
            if (IsLongText(column.kind)) {
                const QString text = Q(CellText(column, ProjectCell{r, row, result}));
                return text.isEmpty() ? QVariant() : QVariant(text);
            }
            return {};
        case Qt::DecorationRole:
            if (column.kind == ColumnKind::RowNumber && (result.stopped || result.anyStopped)) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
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
        return section + 1;
    }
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
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    const auto r = static_cast<std::size_t>(index.row());
    const PipeRow& row = project_.Row(r);
    // The edit is checked as the file checks a row, so the list always saves.
    CellEdit edit = EditCell(ColumnAt(index.column()), row, value.toString().toStdString());
    if (!edit.row) {
        emit EditRefused(Q(edit.error));
        return false;
    }
    if (*edit.row == row) {
        return true;
    }
    if (undoStack_) {
        undoStack_->push(new EditCellCommand(*this, r, index.column(), std::move(*edit.row)));
    } else {
        ReplaceRow(r, std::move(*edit.row));
    }
    return true;
}

void PipeTableModel::InsertRow(std::size_t index, PipeRow row) {
    const int at = static_cast<int>(index);
    beginInsertRows({}, at, at);
    project_.Insert(index, std::move(row));
    endInsertRows();
    emit ProjectChanged();
    emit RowTouched(at);
}

PipeRow PipeTableModel::RemoveRow(std::size_t index) {
    const int at = static_cast<int>(index);
    beginRemoveRows({}, at, at);
    PipeRow removed = project_.Remove(index);
    endRemoveRows();
    emit ProjectChanged();
    if (project_.RowCount() > 0) {
        emit RowTouched(std::min(at, rowCount() - 1));
    }
    return removed;
}

PipeRow PipeTableModel::ReplaceRow(std::size_t index, PipeRow row) {
    PipeRow old = project_.Replace(index, std::move(row));
    RowChanged(index);
    return old;
}

void PipeTableModel::MoveRow(std::size_t from, std::size_t to) {
    if (from == to || from >= project_.RowCount() || to >= project_.RowCount()) {
        return;
    }
    const int f = static_cast<int>(from);
    const int t = static_cast<int>(to);
    // The destination counts rows before the move: below the target when moving down.
    beginMoveRows({}, f, f, {}, t > f ? t + 1 : t);
    project_.Move(from, to);
    endMoveRows();
    // The numbers of the rows in between have changed.
    emit dataChanged(index(std::min(f, t), 0), index(std::max(f, t), columnCount() - 1));
    emit ProjectChanged();
    emit RowTouched(t);
}

ProjectHeader PipeTableModel::SetHeader(ProjectHeader header) {
    ProjectHeader old = project_.SetHeader(std::move(header));
    emit HeaderChanged();
    emit ProjectChanged();
    return old;
}

void PipeTableModel::ResetProject(Project project) {
    beginResetModel();
    project_ = std::move(project);
    endResetModel();
    emit HeaderChanged();
    emit ProjectChanged();
}

void PipeTableModel::RowChanged(std::size_t index) {
    const int at = static_cast<int>(index);
    emit dataChanged(this->index(at, 0), this->index(at, columnCount() - 1));
    emit ProjectChanged();
    emit RowTouched(at);
}

}  // namespace rezadiv
