#include "report/ProtocolPageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

namespace rezadiv {

namespace {

// Positions are sums of measured lines; a line within half a pixel of a
// page's end is on that page.
constexpr double Slack = 0.5;

class PageBreaker {
public:
    explicit PageBreaker(QTextDocument& document)
        : layout_(*document.documentLayout()), pageHeight_(document.pageSize().height()) {}

    // Checked in order: a break moves everything after it, which the layout
    // lays out again as it is asked for the next block's place.
    void Check(const QTextBlock& block) {
        if (InTable(block) || BreaksBefore(block)) {
            return;
        }
        if (HasCutLine(block)) {
            BreakBefore(block);
        } else if (IsHeading(block) && TextStartsOnLaterPage(block)) {
            BreakBefore(FirstOfHeadings(block));
        }
    }

private:
    static bool InTable(const QTextBlock& block) { return QTextCursor(block).currentTable(); }

    static bool IsHeading(const QTextBlock& block) {
        return block.isValid() && !InTable(block) && block.blockFormat().headingLevel() > 0;
    }

    static bool BreaksBefore(const QTextBlock& block) {
        return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    }

    int PageOf(double y) const { return static_cast<int>(std::floor(y / pageHeight_)); }

    double LineTop(const QTextBlock& block, int line) const {
        return layout_.blockBoundingRect(block).top() + block.layout()->lineAt(line).y();
    }

    bool HasCutLine(const QTextBlock& block) const {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const double top = LineTop(block, i);
            const double bottom = top + block.layout()->lineAt(i).height();
            if (PageOf(top + Slack) != PageOf(bottom - Slack)) {
                return true;
            }
        }
        return false;
    }

    bool TextStartsOnLaterPage(const QTextBlock& heading) const {
        const QTextBlock next = heading.next();
        const QTextLayout& lines = *heading.layout();
        if (!next.isValid() || next.layout()->lineCount() == 0 || lines.lineCount() == 0) {
            return false;
        }
        const int last = lines.lineCount() - 1;
        const double bottom = LineTop(heading, last) + lines.lineAt(last).height();
        return PageOf(LineTop(next, 0) + Slack) > PageOf(bottom - Slack);
    }

    // The headings straight above one another go with the last of them.
    static QTextBlock FirstOfHeadings(QTextBlock block) {
        while (IsHeading(block.previous())) {
            block = block.previous();
        }
        return block;
    }

    // A block that starts a page already needs no break.
    void BreakBefore(const QTextBlock& block) {
        if (block.layout()->lineCount() == 0) {
            return;
        }
        const double top = LineTop(block, 0);
        if (top - PageOf(top + Slack) * pageHeight_ < Slack) {
            return;
        }
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    }

    QAbstractTextDocumentLayout& layout_;
    double pageHeight_;
};

}  // namespace

void BreakPagesBeforeCutLines(QTextDocument& document) {
    PageBreaker breaker(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        breaker.Check(block);
    }
}

}  // namespace rezadiv
