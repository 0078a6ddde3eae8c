#pragma once

#include <QTableView>

namespace rezadiv {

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

signals:
    void ClearRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void MoveDown();

    bool refused_ = false;
};

}  // namespace rezadiv
