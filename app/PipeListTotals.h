#pragma once

#include <QGroupBox>
#include <QString>

#include "document/ObjectTotals.h"

class QLabel;
class QTableWidget;

namespace rezadiv {

// The pane under the pipe list: the cylinders to order by size with the line
// of sums, and beside them the object's annual heat loss, all shown from the
// object's totals as the exports and the printed list state them.
class PipeListTotals : public QGroupBox {
public:
    PipeListTotals();

    QTableWidget* Table() const { return table_; }
    QLabel* AnnualLoss() const { return annualLoss_; }

    void ShowTotals(const ObjectTotals& totals);

    // The status line of the window: rows (and those without a result),
    // cylinders and volume of the whole object.
    static QString StatusText(const ObjectTotals& totals);

private:
    void FitTotals();

    QTableWidget* table_ = nullptr;
    QLabel* annualLoss_ = nullptr;
};

}  // namespace rezadiv
