#pragma once

#include <QObject>

class QTableView;

namespace rezadiv {

// The first columns of a wide table held in view while the rest scrolls
// sideways: a second view of the same model and selection laid over the
// table's left edge, showing only those columns, following the table's rows,
// widths and vertical scrolling.
class FrozenColumns : public QObject {
    Q_OBJECT

public:
    FrozenColumns(QTableView& table, int count);

    QTableView* View() const { return frozen_; }
    // The width the frozen columns cover on the table's viewport.
    int Width() const;
    // Lays the view over the table again, after the table changed its size.
    void Place();

private:
    void FollowModel();
    void FollowWidth(int column, int oldWidth, int newWidth);

    QTableView& table_;
    QTableView* frozen_;
    int count_;
};

}  // namespace rezadiv
