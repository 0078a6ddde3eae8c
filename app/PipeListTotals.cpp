#include "app/PipeListTotals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "document/ProjectTotals.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

PipeListTotals::PipeListTotals()
    : QGroupBox(QStringLiteral("Цилиндры по типоразмерам на весь объект")) {
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(0, static_cast<int>(TotalsColumns(TotalsLayout::Summary).size()));
    table_->setObjectName(QStringLiteral("CylinderTotals"));
    QStringList captions;
    for (const TotalsColumn& column : TotalsColumns(TotalsLayout::Summary)) {
        captions << Q(ColumnHeader(column));
    }
    table_->setHorizontalHeaderLabels(captions);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The object's annual heat loss stands beside the sizes, which leave
    // the pane's width free, so the sizes keep every line of its height.
    auto* line = new QHBoxLayout;
    line->addWidget(table_, 1);
    annualLoss_ = new QLabel;
    annualLoss_->setObjectName(QStringLiteral("AnnualLossTotal"));
    line->addWidget(annualLoss_, 0, Qt::AlignTop);
    layout->addLayout(line);
}

void PipeListTotals::ShowTotals(const ObjectTotals& totals) {
    const std::vector<std::vector<std::string>> lines = TotalsTexts(totals, TotalsLayout::Summary);
    const std::vector<TotalsColumn> columns = TotalsColumns(TotalsLayout::Summary);
    table_->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            table_->setItem(static_cast<int>(r), static_cast<int>(c),
                            Cell(Q(lines[r][c]), IsNumeric(columns[c]) ? Qt::AlignRight : Qt::AlignLeft));
        }
    }
    // The line of sums stands out, and stays in sight in the status line
    // whatever the size of the pane.
    const int last = table_->rowCount() - 1;
    QFont bold = table_->font();
    bold.setBold(true);
    for (int c = 0; c < table_->columnCount(); ++c) {
        table_->item(last, c)->setFont(bold);
    }
    annualLoss_->setText(Q(AnnualLossSumText(totals.annualLoss)));
    FitTotals();
}

QString PipeListTotals::StatusText(const ObjectTotals& totals) {
    return Q(TotalsStatusText(totals));
}

// The pane shows every line of the summary without scrolling, up to a dozen
// sizes; the list above gives way.
void PipeListTotals::FitTotals() {
    constexpr int MostLines = 12;
    const int lines = std::min(table_->rowCount(), MostLines);
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             lines * table_->verticalHeader()->defaultSectionSize() +
                             2 * table_->frameWidth());
}

}  // namespace rezadiv
