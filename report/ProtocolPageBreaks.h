#pragma once

#include <QTextBlock>
#include <QTextDocument>

class QAbstractTextDocumentLayout;

namespace rezadiv {

// Qt's layout leaves a line across the end of a page when it is the first
// after a table, and keeps no heading with the text it heads. For a document
// on pages of its page size this puts a page break before every block outside
// the tables that has a line across a page's end, and before every run of
// headings (blocks with a heading level) whose text starts on a later page,
// so that each page's slice holds whole lines and no heading stands at the
// foot of a page.
//
// A break moves everything after it, which the layout lays out again at
// once; the blocks are checked as the document grows, each once the block
// after it is there, so that a break moves only the last few.
class PageBreaker {
public:
    explicit PageBreaker(QTextDocument& document);

    // Checks the blocks not checked yet before `end`.
    void CheckBefore(const QTextBlock& end);
    // Checks the rest of the document.
    void CheckRest();

private:
    void Check(const QTextBlock& block);
    int PageOf(double y) const;
    double LineTop(const QTextBlock& block, int line) const;
    bool HasCutLine(const QTextBlock& block) const;
    bool TextStartsOnLaterPage(const QTextBlock& heading) const;
    void BreakBefore(const QTextBlock& block);

    QTextDocument& document_;
    QAbstractTextDocumentLayout& layout_;
    double pageHeight_;
    int next_ = 0;  // the number of the first block not checked
};

}  // namespace rezadiv
