#include "app/PipeTableView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "app/FrozenColumns.h"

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

void PipeTableView::FreezeColumns(int count) {
    setHorizontalScrollMode(ScrollPerPixel);
    frozenCount_ = count;
    frozen_ = new FrozenColumns(*this, count);
}

QTableView* PipeTableView::FrozenView() const {
    return frozen_ ? frozen_->View() : nullptr;
}

void PipeTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!frozen_ || !index.isValid() ||
        horizontalHeader()->visualIndex(index.column()) < frozenCount_) {
        return;
    }
    // Scrolled into view beneath the frozen columns, the cell moves right of them.
    if (const int hidden = frozen_->Width() - visualRect(index).left(); hidden > 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
}

void PipeTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (frozen_) {
        frozen_->Place();
    }
}

void PipeTableView::updateGeometries() {
    QTableView::updateGeometries();
    if (frozen_) {
        frozen_->Place();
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
