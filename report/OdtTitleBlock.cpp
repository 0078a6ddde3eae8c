/*
 * Writes the title block as ODF through the caller's XML writer: first the styles, then a table
 * for each form. No list of styles is kept between the two steps; each works out the names from
 * the form's geometry and the cells' look, so they match as long as both steps get the same forms.
 * The grid comes from the cells' own edges, and a cell is written where its top left corner lies,
 * with spans for the rest. Coordinates are compared exactly, so cells that meet must give the very
 * same value for the shared edge.
 */
#include "report/OdtTitleBlock.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/QtText.h"
#include "report/OdfNames.h"
#include "report/ProtocolPage.h"

namespace rezadiv {

namespace {

using namespace odf;
using title_block::Cell;
using title_block::CellCount;
using title_block::CellFace;
using title_block::Form;

// The columns take the text's width; the rows keep the form's heights.
constexpr double WidthScale = protocol_page::BodyWidth / title_block::Width;
constexpr double ThickBorder = 0.5;
constexpr double ThinBorder = 0.2;

QString Mm(double millimetres) {
    return QString::number(millimetres, 'f', 2) + QStringLiteral("mm");
}

// Tenths of a millimetre, for the names of the styles of a length.
QString Tenths(double millimetres) {
    // Adding 0.5 before the cast rounds to the nearest tenth for lengths that are not negative:
    // 12.34 gives 123.9, so "123". Lengths that round to the same tenth share a name, and so one
    // style.
    return QString::number(static_cast<int>(millimetres * 10 + 0.5));
}

// Gathers both edges of each cell along one axis, sorted and without repeats; neighbours in the
// result bound one column or row. Cells from 0 to 10 and from 10 to 40 give 0, 10, 40, which is
// two columns.
std::vector<double> Edges(const Form& form, bool across) {
    std::vector<double> edges;
    for (const Cell& c : form.cells) {
        edges.push_back(across ? c.x : c.y);
        edges.push_back(across ? c.x + c.width : c.y + c.height);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// True when a main line of the form runs along the side from (x1, y1) to (x2, y2).
bool OnMainLine(const Form& form, double x1, double y1, double x2, double y2) {
    // One rule must cover the whole side by itself; two that only meet along it do not count. min
    // and max let a rule run in either direction. For a side from x 10 to 40, a rule from 65 to 0
    // on the same y counts, one from 20 to 65 does not.
    return std::any_of(form.rules.begin(), form.rules.end(), [&](const title_block::Rule& r) {
        if (y1 == y2) {
            return r.y1 == y1 && r.y2 == y1 && std::min(r.x1, r.x2) <= x1 &&
                   std::max(r.x1, r.x2) >= x2;
        }
        return r.x1 == x1 && r.x2 == x1 && std::min(r.y1, r.y2) <= y1 && std::max(r.y1, r.y2) >= y2;
    });
}

// The thickness of each side of a cell: top, bottom, left, right.
std::array<bool, 4> ThickSides(const Form& form, const Cell& c) {
    const double right = c.x + c.width;
    const double bottom = c.y + c.height;
    return {OnMainLine(form, c.x, c.y, right, c.y), OnMainLine(form, c.x, bottom, right, bottom),
            OnMainLine(form, c.x, c.y, c.x, bottom), OnMainLine(form, right, c.y, right, bottom)};
}

// The name spells the four sides in the order of ThickSides: thick at the top and left only gives
// "TitleCell1010". Cells with the same borders get one style, in both forms.
QString CellStyle(const Form& form, const Cell& c) {
    QString name = QStringLiteral("TitleCell");
    for (const bool thick : ThickSides(form, c)) {
        name += thick ? '1' : '0';
    }
    return name;
}

QString ParagraphStyle(const Cell& c) {
    return QStringLiteral("TitleText%1%2").arg(static_cast<int>(c.face)).arg(c.centred ? 'c' : 'l');
}

// Smaller than the PDF's faces, which shrink to fit where these wrap.
double FacePoints(CellFace face) {
    switch (face) {
        case CellFace::Caption:
            return 6.5;
        case CellFace::Small:
            return 4.5;
        case CellFace::Designation:
            return 14.0;
        default:
            return 9.5;
    }
}

}  // namespace

void OdtTitleBlock::WriteStyles(const Form& first, const Form& other) {
    std::map<QString, std::array<bool, 4>> cells;
    std::map<QString, const Cell*> paragraphs;
    std::map<QString, double> columns;
    std::map<QString, double> rows;
    // Both forms fill the same maps, so a style they share is written once. A later cell replacing
    // an earlier one under the same name changes nothing, as the name holds all that its borders
    // or text style depend on.
    for (const Form* form : {&first, &other}) {
        for (const Cell& c : form->cells) {
            cells[CellStyle(*form, c)] = ThickSides(*form, c);
            paragraphs[ParagraphStyle(c)] = &c;
        }
        const std::vector<double> xs = Edges(*form, true);
        // Comparing i + 1 with the size keeps the loop off a form without cells, where size - 1
        // would wrap round.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            columns[QStringLiteral("TitleColumn") + Tenths(xs[i + 1] - xs[i])] = xs[i + 1] - xs[i];
        }
        const std::vector<double> ys = Edges(*form, false);
        for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
            rows[QStringLiteral("TitleRow") + Tenths(ys[i + 1] - ys[i])] = ys[i + 1] - ys[i];
        }
    }
    StartStyle("TitleTable", "table", "table-properties");
    xml_.writeAttribute(Style, "width", Mm(protocol_page::BodyWidth));
    xml_.writeAttribute(Table, "align", "left");
    // Neighbouring cells share one line, as the PDF draws it.
    xml_.writeAttribute(Table, "border-model", "collapsing");
    xml_.writeEndElement();
    for (const auto& [name, width] : columns) {
        StartStyle(name, "table-column", "table-column-properties");
        // Only the written width is scaled; the name keeps the form's own, which WriteTable uses
        // too. With 180 mm of text for the form's 185, a column of 37 mm becomes 36 mm.
        xml_.writeAttribute(Style, "column-width", Mm(width * WidthScale));
        xml_.writeEndElement();
    }
    for (const auto& [name, height] : rows) {
        StartStyle(name, "table-row", "table-row-properties");
        xml_.writeAttribute(Style, "min-row-height", Mm(height));
        xml_.writeEndElement();
    }
    for (const auto& [name, sides] : cells) {
        StartStyle(name, "table-cell", "table-cell-properties");
        // In the order of ThickSides, as the index ties each name to its flag.
        const char* borders[] = {"border-top", "border-bottom", "border-left", "border-right"};
        for (std::size_t i = 0; i < sides.size(); ++i) {
            xml_.writeAttribute(Fo, borders[i],
                                Mm(sides[i] ? ThickBorder : ThinBorder) + " solid #000000");
        }
        xml_.writeAttribute(Fo, "padding-top", Mm(0.3));
        xml_.writeAttribute(Fo, "padding-bottom", Mm(0.3));
        xml_.writeAttribute(Fo, "padding-left", Mm(0.1));
        xml_.writeAttribute(Fo, "padding-right", Mm(0.1));
        xml_.writeAttribute(Style, "vertical-align", "middle");
        xml_.writeEndElement();
    }
    for (const auto& [name, cell] : paragraphs) {
        StartStyle(name, "paragraph", "paragraph-properties");
        xml_.writeAttribute(Fo, "text-align", cell->centred ? "center" : "start");
        xml_.writeAttribute(Fo, "margin-top", "0mm");
        xml_.writeAttribute(Fo, "margin-bottom", "0mm");
        // A second properties element beside the one StartStyle wrote; the attributes from here on
        // go to it.
        xml_.writeEmptyElement(Style, "text-properties");
        xml_.writeAttribute(Fo, "font-family", "Arial");
        xml_.writeAttribute(Fo, "font-size", QString::number(FacePoints(cell->face), 'f', 1) + "pt");
        xml_.writeEndElement();
    }
}

void OdtTitleBlock::WriteTable(const Form& form, const char* name) {
    const std::vector<double> xs = Edges(form, true);
    const std::vector<double> ys = Edges(form, false);
    const auto index = [](const std::vector<double>& edges, double at) {
        return static_cast<int>(std::find(edges.begin(), edges.end(), at) - edges.begin());
    };
    xml_.writeStartElement(Table, "table");
    xml_.writeAttribute(Table, "name", name);
    xml_.writeAttribute(Table, "style-name", "TitleTable");
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        xml_.writeEmptyElement(Table, "table-column");
        xml_.writeAttribute(Table, "style-name", QStringLiteral("TitleColumn") + Tenths(xs[i + 1] - xs[i]));
    }
    for (std::size_t r = 0; r + 1 < ys.size(); ++r) {
        xml_.writeStartElement(Table, "table-row");
        xml_.writeAttribute(Table, "style-name", QStringLiteral("TitleRow") + Tenths(ys[r + 1] - ys[r]));
        for (std::size_t c = 0; c + 1 < xs.size(); ++c) {
            const auto cell = std::find_if(form.cells.begin(), form.cells.end(), [&](const Cell& k) {
                return k.x == xs[c] && k.y == ys[r];
            });
            // No cell starts at this square, so it counts as lying under the span of another. The
            // format wants an element here to keep the later cells in their columns. The form's
            // cells must therefore fill the grid without gaps.
            if (cell == form.cells.end()) {
                xml_.writeEmptyElement(Table, "covered-table-cell");
                continue;
            }
            xml_.writeStartElement(Table, "table-cell");
            xml_.writeAttribute(Table, "style-name", CellStyle(form, *cell));
            // A span is the difference of two places in the grid: on the edges 0, 10, 17, 40 a
            // cell from 10 to 40 runs from place 1 to place 3 and spans two columns.
            xml_.writeAttribute(Table, "number-columns-spanned",
                                QString::number(index(xs, cell->x + cell->width) - index(xs, cell->x)));
            xml_.writeAttribute(Table, "number-rows-spanned",
                                QString::number(index(ys, cell->y + cell->height) - index(ys, cell->y)));
            Paragraph(*cell);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
}

// The properties element is empty, yet the writer takes attributes for it until something else is
// written. The caller's writeEndElement therefore closes the style, not the properties.
void OdtTitleBlock::StartStyle(const QString& name, const char* family, const char* properties) {
    xml_.writeStartElement(Style, "style");
    xml_.writeAttribute(Style, "name", name);
    xml_.writeAttribute(Style, "family", family);
    xml_.writeEmptyElement(Style, properties);
}

void OdtTitleBlock::Paragraph(const Cell& cell) {
    xml_.writeStartElement(Text, "p");
    xml_.writeAttribute(Text, "style-name", ParagraphStyle(cell));
    if (cell.count == CellCount::None) {
        xml_.writeCharacters(Q(cell.text));
    } else {
        // A field the reader fills in; the sheet's own figure until it does.
        const bool sheet = cell.count == CellCount::Sheet;
        xml_.writeStartElement(Text, sheet ? "page-number" : "page-count");
        if (sheet) {
            xml_.writeAttribute(Text, "select-page", "current");
        }
        xml_.writeCharacters(Q(cell.text));
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
}

}  // namespace rezadiv
