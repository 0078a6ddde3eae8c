#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace rezadiv {

// What the content.xml of Qt's ODF writer needs to read as the protocol.
struct OdtContentFixes {
    // The header rows of each table, in the order of the text.
    std::vector<int> headerRows;
    // The names of the paragraph styles of the headings ("p12").
    QSet<QString> headingStyles;
    // The names of the styles of the tables no page's end may part ("Table7").
    QSet<QString> wholeTableStyles;
};

// Puts into the content.xml of Qt's ODF writer what it leaves out, so that a
// reader lays the text out as the PDF does: each table as wide as the body
// (Qt writes the percentage of the width as points) with its columns' shares
// as relative widths (Qt writes percentages, which the format does not
// know); the header rows marked as such, so that every page repeats them;
// each heading kept on the page of the text under it, and each small table
// whole on a page. The page breaks of the
// PDF's layout are left out: a reader breaks its pages by its own measure.
// Nothing when the content cannot be read.
std::optional<QByteArray> CompleteOdtContent(const QByteArray& content,
                                             const OdtContentFixes& fixes);

}  // namespace rezadiv
