#pragma once

#include <QXmlStreamWriter>

#include "document/TitleBlockForm.h"

namespace rezadiv {

// The title block of the ODT as a table in a footer of the master page: the
// same cells as the PDF's, on a grid of every edge of them, each cell across
// the columns and rows it covers, a main line as the thick border of the
// cells along it, the sheet's number and the count of sheets as fields the
// reader fills in. A footer, not the text: the reader lays out its own
// pages, and only the master page knows which is the first sheet and which
// the others. The table takes the text's width, 180 mm against the PDF's
// 185 mm, since a footer cannot reach past the margins; its rows grow where
// a long name needs more lines.
class OdtTitleBlock {
public:
    explicit OdtTitleBlock(QXmlStreamWriter& xml) : xml_(xml) {}

    // The styles of the tables' columns, rows and cells, for the automatic styles.
    void WriteStyles(const title_block::Form& first, const title_block::Form& other);
    // The table of a form, inside a footer element.
    void WriteTable(const title_block::Form& form, const char* name);

private:
    // A style's element opened, with its properties' element to write into;
    // the caller closes the style.
    void StartStyle(const QString& name, const char* family, const char* properties);
    void Paragraph(const title_block::Cell& cell);

    QXmlStreamWriter& xml_;
};

}  // namespace rezadiv
