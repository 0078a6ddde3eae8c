#include "app/PipeTableSetup.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>

#include "app/ChoiceDelegate.h"
#include "calc/CalcTypes.h"
#include "document/ProjectColumns.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

// The lines of the table's header: each caption fits them.
constexpr int HeaderLines = 3;

// The lines a caption of these words breaks into at a width.
int CaptionLines(const QStringList& words, const QFontMetrics& metrics, int width) {
    int lines = 1;
    int used = 0;
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const QString& word : words) {
        const int advance = metrics.horizontalAdvance(word);
        if (used > 0 && used + space + advance > width) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? space : 0) + advance;
    }
    return lines;
}

// Captions break into lines, so a column is as wide as its caption needs to fit
// the header's lines, the longest text it offers to choose, or what its texts
// usually need.
int ColumnWidth(const QTableView& table, const PipeTableModel& model, int column) {
    const QFontMetrics captionMetrics(table.horizontalHeader()->font());
    const QFontMetrics metrics(table.font());
    const QStringList words = model.headerData(column, Qt::Horizontal, Qt::DisplayRole)
                                  .toString()
                                  .split(' ', Qt::SkipEmptyParts);
    int widest = 0;
    for (const QString& word : words) {
        widest = std::max(widest, captionMetrics.horizontalAdvance(word));
    }
    while (CaptionLines(words, captionMetrics, widest) > HeaderLines) {
        widest += captionMetrics.averageCharWidth();
    }
    const ProjectColumn& shown = ProjectColumns()[static_cast<std::size_t>(column)];
    // A drop-down list needs room for its arrow.
    for (const std::string& choice : CellChoices(shown)) {
        widest = std::max(widest, metrics.horizontalAdvance(Q(choice)) + 24);
    }
    const ColumnKind kind = shown.kind;
    // The governing criterion is named as a calculation is.
    if (kind == ColumnKind::Governing) {
        for (int type = 1; type < CalcTypeCount; ++type) {
            const std::string caption(CalculationCaption(type));
            widest = std::max(widest, metrics.horizontalAdvance(Q(caption)));
        }
    }
    widest = std::max(widest, metrics.averageCharWidth() * ListWidth(shown));
    return std::max(widest + 16, 48);
}

// What a designer reads a list for, the thickness and the cylinder to order
// with its check, stands beside the calculation, in sight without scrolling;
// the inputs follow, the messages close the row. Only the view's order
// changes: exports and the printed list keep the columns' own order.
void PlaceAnswersFirst(QHeaderView& header) {
    constexpr ColumnKind Answers[] = {
        ColumnKind::Thickness,     ColumnKind::Governing, ColumnKind::Cylinder,  ColumnKind::Check,
        ColumnKind::CylinderCount, ColumnKind::Volume,    ColumnKind::AnnualLoss};
    int place = header.visualIndex(ColumnIndex(ColumnKind::Calculation));
    for (const ColumnKind kind : Answers) {
        header.moveSection(header.visualIndex(ColumnIndex(kind)), ++place);
    }
}

}  // namespace

void SetUpPipeTable(PipeTableView& table, PipeTableModel& model) {
    table.setObjectName(QStringLiteral("PipeTable"));
    table.setModel(&model);
    table.setItemDelegate(new ChoiceDelegate(PipeTableModel::ChoicesRole, &table));
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    // Every row one line high: the view never measures the rows of a long list.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    QHeaderView* header = table.horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumHeight(QFontMetrics(header->font()).height() * HeaderLines + 8);
    for (int c = 0; c < model.columnCount(); ++c) {
        table.setColumnWidth(c, ColumnWidth(table, model, c));
    }
    PlaceAnswersFirst(*header);
    // The number and the mark name the row wherever the table scrolls.
    table.FreezeColumns(ColumnIndex(ColumnKind::Mark) + 1);
}

void FitTextColumns(QTableView& table, const PipeTableModel& model) {
    const QFontMetrics metrics(table.font());
    for (const auto& [kind, most] :
         {std::pair{ColumnKind::Mark, 16}, std::pair{ColumnKind::Description, 48}}) {
        const int column = ColumnIndex(kind);
        int widest = 0;
        for (int r = 0; r < model.rowCount(); ++r) {
            widest = std::max(widest,
                              metrics.horizontalAdvance(model.index(r, column).data().toString()));
        }
        const int fitted = std::min(widest + 16, metrics.averageCharWidth() * most);
        table.setColumnWidth(column, std::max(ColumnWidth(table, model, column), fitted));
    }
}

}  // namespace rezadiv
