/*
 * Lays a second table view over the left edge of the first and keeps the two in step. The
 * constructor copies the table's settings and calls FollowModel, which shares the model and
 * selection and picks the columns; signals then carry column widths one way and vertical scrolling
 * both ways. The table needs its model and column order before this object is made, as FollowModel
 * runs just once.
 */
#include "app/FrozenColumns.h"

#include <QHeaderView>
#include <QRect>
#include <QScrollBar>
#include <QTableView>

namespace rezadiv {

FrozenColumns::FrozenColumns(QTableView& table, int count)
    : QObject(&table), table_(table), frozen_(new QTableView(&table)), count_(count) {
    frozen_->setObjectName(QStringLiteral("FrozenColumns"));
    // The table keeps the keyboard: the current cell and editing stay its own.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars must count in the same unit, rows or pixels, because their values are
    // passed across unchanged.
    frozen_->setVerticalScrollMode(table.verticalScrollMode());
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setWordWrap(table.wordWrap());
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setDefaultAlignment(
        table.horizontalHeader()->defaultAlignment());
    frozen_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid palette(mid); }"));
    FollowModel();
    table.viewport()->stackUnder(frozen_);

    connect(table.horizontalHeader(), &QHeaderView::sectionResized, this,
            &FrozenColumns::FollowWidth);
    // The two connections do not loop: a slider emits valueChanged only when its value really
    // changes.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged,
            table.verticalScrollBar(), &QAbstractSlider::setValue);
    connect(table.verticalScrollBar(), &QAbstractSlider::valueChanged,
            frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
    frozen_->show();
}

// The same model, selection and rows; only the frozen columns shown.
void FrozenColumns::FollowModel() {
    frozen_->setModel(table_.model());
    // Must follow setModel, which gives the view a fresh selection model of its own.
    frozen_->setSelectionModel(table_.selectionModel());
    frozen_->setEditTriggers(QAbstractItemView::DoubleClicked);
    frozen_->setSelectionMode(table_.selectionMode());
    QHeaderView& rows = *frozen_->verticalHeader();
    rows.setSectionResizeMode(QHeaderView::Fixed);
    rows.setDefaultSectionSize(table_.verticalHeader()->defaultSectionSize());
    const QHeaderView& header = *table_.horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
        // Chosen by place on screen, not by model column: with a count of 2, the columns at places
        // 0 and 1 stay.
        const bool frozen = header.visualIndex(column) < count_;
        frozen_->setColumnHidden(column, !frozen);
        if (frozen) {
            frozen_->setColumnWidth(column, table_.columnWidth(column));
        }
    }
    Place();
}

void FrozenColumns::FollowWidth(int column, int, int newWidth) {
    if (table_.horizontalHeader()->visualIndex(column) < count_) {
        frozen_->setColumnWidth(column, newWidth);
        Place();
    }
}

int FrozenColumns::Width() const {
    const QHeaderView& header = *table_.horizontalHeader();
    int width = 0;
    for (int place = 0; place < count_ && place < header.count(); ++place) {
        width += header.sectionSize(header.logicalIndex(place));
    }
    return width;
}

void FrozenColumns::Place() {
    const int frame = table_.frameWidth();
    const QRect rows = table_.viewport()->geometry();
    // With a frame of 1 and a viewport from y = 25 to 224, the header is 24 high and the view
    // spans y = 1 to 224, so its rows line up with the table's. The + 1 is there because
    // QRect::bottom() is the last row of pixels inside.
    frozen_->horizontalHeader()->setFixedHeight(rows.top() - frame);
    frozen_->setGeometry(rows.left(), frame, Width(), rows.bottom() + 1 - frame);
}

}  // namespace rezadiv
