#pragma once

#include <QTextDocument>

namespace rezadiv {

// Qt's layout leaves a line across the end of a page when it is the first
// after a table, and keeps no heading with the text it heads. For a document
// on pages of its page size, this puts a page break before every block
// outside the tables that has a line across a page's end, and before every
// run of headings (blocks with a heading level) whose text starts on a later
// page, so that each page's slice holds whole lines and no heading stands at
// the foot of a page. For the PDF only: a reader of the ODT breaks its pages
// itself.
void BreakPagesBeforeCutLines(QTextDocument& document);

}  // namespace rezadiv
