#pragma once

#include <QTableView>

#include "app/PipeTableModel.h"
#include "app/PipeTableView.h"

namespace rezadiv {

// The pipe list's table on its model: edited in place, one line a row,
// captions broken into the header's lines, every column as wide as its
// caption, its choices or its usual texts need, and the answers placed
// beside the calculation.
void SetUpPipeTable(PipeTableView& table, PipeTableModel& model);

// The mark and the description of the list just opened show whole, up to a
// width that leaves room for the answers beside them.
void FitTextColumns(QTableView& table, const PipeTableModel& model);

}  // namespace rezadiv
