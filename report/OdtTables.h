#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace rezadiv {

// Puts into the content.xml of Qt's ODF writer what it leaves out of the
// tables, so that a reader lays them out as the PDF does: each table as wide
// as the body (Qt writes the percentage of the width as points) with its
// columns' shares as relative widths (Qt writes percentages, which the
// format does not know), and the header rows marked as such, so that every
// page repeats them. `headerRows` holds the count of each table in the order
// of the document. Nothing when the content cannot be read.
std::optional<QByteArray> CompleteOdtTables(const QByteArray& content,
                                            const std::vector<int>& headerRows);

}  // namespace rezadiv
