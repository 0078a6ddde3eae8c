/*
 * Walks the laid-out text block by block and puts a page break before a paragraph with a line cut
 * by a page's end, a heading parted from the text under it, or a small table split between pages.
 * The decisions rest on measured line positions, and a break moves what follows, so blocks are
 * taken in text order, each measured after the breaks above it. The number of the next unchecked
 * block is kept between calls, which lets checks run after each batch of text and once more for
 * the rest.
 */
#include "report/ProtocolPageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>

namespace rezadiv {

namespace {

// Positions are sums of measured lines; a line within half a pixel of a
// page's end is on that page.
constexpr double Slack = 0.5;

bool InTable(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
}

bool IsHeading(const QTextBlock& block) {
    return block.isValid() && !InTable(block) && block.blockFormat().headingLevel() > 0;
}

bool BreaksBefore(const QTextBlock& block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The headings straight above one another go with the last of them.
QTextBlock FirstOfHeadings(QTextBlock block) {
    // The walk also ends at the document's start, where the previous block is invalid and so no
    // heading.
    while (IsHeading(block.previous())) {
        block = block.previous();
    }
    return block;
}

}  // namespace

// Small means at most a quarter of the page's height: with a body of 249 mm, about 62 mm.
bool KeptWhole(const QTextTable& table) {
    const QTextDocument& document = *table.document();
    return document.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(&table)).height() <=
           document.pageSize().height() / 4;
}

PageBreaker::PageBreaker(QTextDocument& document)
    : document_(document),
      layout_(*document.documentLayout()),
      pageHeight_(document.pageSize().height()) {}

// `end` itself waits for a later call: a heading there has no text under it yet to be measured
// against.
void PageBreaker::CheckBefore(const QTextBlock& end) {
    for (QTextBlock block = document_.findBlockByNumber(next_);
         block.isValid() && block.blockNumber() < end.blockNumber(); block = block.next()) {
        Check(block);
        next_ = block.blockNumber() + 1;
    }
}

void PageBreaker::CheckRest() {
    for (QTextBlock block = document_.findBlockByNumber(next_); block.isValid();
         block = block.next()) {
        Check(block);
        next_ = block.blockNumber() + 1;
    }
}

void PageBreaker::Check(const QTextBlock& block) {
    if (QTextTable* table = QTextCursor(block).currentTable()) {
        // A table is judged once, at the first block of its first cell; the blocks of its other
        // cells are passed over.
        if (table->cellAt(0, 0).firstPosition() == block.position()) {
            CheckTable(*table);
        }
        return;
    }
    // An empty block, a gap, may stand across a page's end.
    if (BreaksBefore(block) || block.text().isEmpty()) {
        return;
    }
    if (HasCutLine(block)) {
        BreakBefore(block);
    } else if (IsHeading(block) && TextStartsOnLaterPage(block)) {
        BreakBefore(FirstOfHeadings(block));
    }
}

void PageBreaker::CheckTable(QTextTable& table) {
    const QTextBlock first = document_.findBlock(table.cellAt(0, 0).firstPosition());
    const QTextTableCell lastCell = table.cellAt(table.rows() - 1, table.columns() - 1);
    const QTextBlock last = document_.findBlock(lastCell.lastPosition());
    // Without lines there is nothing to measure, and the last line's index would be -1.
    if (first.layout()->lineCount() == 0 || last.layout()->lineCount() == 0) {
        return;
    }
    const double top = LineTop(first, 0);
    const int lastLine = last.layout()->lineCount() - 1;
    const double bottom = LineTop(last, lastLine) + last.layout()->lineAt(lastLine).height();
    if (!KeptWhole(table) || PageOf(top + Slack) == PageOf(bottom - Slack)) {
        return;
    }
    const QTextBlock above = document_.findBlock(table.firstPosition() - 1);
    // A break on the table alone would leave a heading directly above it on the old page.
    if (IsHeading(above)) {
        BreakBefore(FirstOfHeadings(above));
        return;
    }
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table.setFormat(format);
}

int PageBreaker::PageOf(double y) const {
    return static_cast<int>(std::floor(y / pageHeight_));
}

double PageBreaker::LineTop(const QTextBlock& block, int line) const {
    return layout_.blockBoundingRect(block).top() + block.layout()->lineAt(line).y();
}

bool PageBreaker::HasCutLine(const QTextBlock& block) const {
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const double top = LineTop(block, i);
        const double bottom = top + block.layout()->lineAt(i).height();
        // With pages 941 high, a line from 920 to 941.3 counts as whole (940.8 is still page 0),
        // one reaching 941.8 as cut.
        if (PageOf(top + Slack) != PageOf(bottom - Slack)) {
            return true;
        }
    }
    return false;
}

bool PageBreaker::TextStartsOnLaterPage(const QTextBlock& heading) const {
    const QTextBlock next = heading.next();
    const QTextLayout& lines = *heading.layout();
    if (!next.isValid() || next.layout()->lineCount() == 0 || lines.lineCount() == 0) {
        return false;
    }
    const int last = lines.lineCount() - 1;
    const double bottom = LineTop(heading, last) + lines.lineAt(last).height();
    return PageOf(LineTop(next, 0) + Slack) > PageOf(bottom - Slack);
}

// A block that starts a page already needs no break.
void PageBreaker::BreakBefore(const QTextBlock& block) {
    if (block.layout()->lineCount() == 0) {
        return;
    }
    const double top = LineTop(block, 0);
    // The difference can be slightly negative: with pages 941 high, a top at 940.8 already counts
    // as page 1 and gives -0.2.
    if (top - PageOf(top + Slack) * pageHeight_ < Slack) {
        return;
    }
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Merging keeps the block's other properties, such as its margins and heading level.
    QTextCursor(block).mergeBlockFormat(format);
}

}  // namespace rezadiv
