#include "app/PipeTableView.h"

#include <QKeyEvent>

#include <utility>

namespace rezadiv {

void PipeTableView::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries a modifier of its own.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && state() != EditingState) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A cell that cannot be typed into passes Enter on to the next row.
                if (!edit(currentIndex(), EditKeyPressed, event)) {
                    MoveDown();
                }
                return;
            case Qt::Key_Delete:
                emit ClearRequested();
                return;
            default:
                break;
        }
    }
    QTableView::keyPressEvent(event);
}

void PipeTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // The delegate closes with this hint only when Enter commits.
    if (!std::exchange(refused_, false) && hint == QAbstractItemDelegate::SubmitModelCache) {
        MoveDown();
    }
}

void PipeTableView::MoveDown() {
    const QModelIndex current = currentIndex();
    const QModelIndex below = current.sibling(current.row() + 1, current.column());
    if (below.isValid()) {
        selectionModel()->setCurrentIndex(below, QItemSelectionModel::ClearAndSelect);
        scrollTo(below);
    }
}

}  // namespace rezadiv
