#pragma once

#include <QTableView>

namespace rezadiv {

class FrozenColumns;

// The table of the pipe list, driven from the keyboard as a spreadsheet is:
// Enter or F2 opens the current cell, Enter commits and goes one row down,
// Delete asks for the selected cells to be emptied. Ctrl+Delete, which takes
// rows out, is the window's.
class PipeTableView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    // The text just committed was refused: Enter stays on its cell.
    void StayAfterRefusal() { refused_ = true; }

    // Holds the first `count` columns in view when the table scrolls
    // sideways; a cell moved to never hides beneath them.
    void FreezeColumns(int count);
    // The view that shows the frozen columns, or nullptr.
    QTableView* FrozenView() const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void ClearRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void MoveDown();

    bool refused_ = false;
    FrozenColumns* frozen_ = nullptr;
    int frozenCount_ = 0;
};

}  // namespace rezadiv
