#pragma once

#include <QTextBlock>
#include <QTextDocument>

class QAbstractTextDocumentLayout;
class QTextTable;

namespace rezadiv {

// Qt's layout leaves a line across the end of a page when it is the first
// after a table, keeps no heading with the text it heads and breaks a table of
// a few rows as readily as a long one. For a document on pages of its page
// size this puts a page break before every block outside the tables that has
// a line across a page's end, before every run of headings (blocks with a
// heading level) whose text starts on a later page, and before every small
// table (a quarter of a page at most) that a page's end would part, with the
// headings above it: each page's slice holds whole lines, no heading stands
// at the foot of a page, and a small table stands whole.
//
// A break moves everything after it, which the layout lays out again at
// once; the blocks are checked as the document grows, each once the block
// after it is there, so that a break moves only the last few.
// A table of a quarter of a page at most, which no page's end parts.
bool KeptWhole(const QTextTable& table);

class PageBreaker {
public:
    explicit PageBreaker(QTextDocument& document);

    // Checks the blocks not checked yet before `end`.
    void CheckBefore(const QTextBlock& end);
    // Checks the rest of the document.
    void CheckRest();

private:
    void Check(const QTextBlock& block);
    void CheckTable(QTextTable& table);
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
