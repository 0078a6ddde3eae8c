#include "report/ProtocolDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "document/ProtocolRuns.h"
#include "platform/QtText.h"
#include "report/ProtocolPage.h"
#include "report/ProtocolPageBreaks.h"

namespace rezadiv {

namespace {

using protocol_page::Pixels;

// The program's faces: Times New Roman for the text, Arial for headings, with
// their metric twins Liberation Serif and Sans where they are not installed.
QFont Face(bool serif, double points, bool bold = false) {
    QFont font(serif ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Lines break where the face's design widths say, on any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr double BodyPoints = 12.0;
constexpr double TablePoints = 10.0;
// The lines of a table, 0.2 mm.
constexpr double LineWidth = Pixels(0.2);
constexpr double GapUnderTable = 2.0;  // mm
// The signature line, long enough for a hand.
constexpr char16_t SignatureLine[] = u"____________________";

QTextCharFormat Chars(const QFont& font) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    // Qt 6.4's ODF writer reads the face from the property of Qt 5 alone and
    // writes "Sans" without it.
    format.setProperty(QTextFormat::OldFontFamily, font.family());
    return format;
}

QTextBlockFormat Spaced(double aboveMm, double belowMm, Qt::Alignment alignment = Qt::AlignLeft) {
    QTextBlockFormat format;
    format.setTopMargin(Pixels(aboveMm));
    format.setBottomMargin(Pixels(belowMm));
    format.setAlignment(alignment);
    return format;
}

// A heading of the level, which the pages keep with the text under it.
QTextBlockFormat Heading(int level, QTextBlockFormat format) {
    format.setHeadingLevel(level);
    return format;
}

// How each kind of text block looks.
struct TextStyle {
    QTextBlockFormat block;
    QTextCharFormat chars;
};

TextStyle StyleOf(ProtocolBlockKind kind) {
    switch (kind) {
        case ProtocolBlockKind::Title:
            return {Heading(1, Spaced(0, 6, Qt::AlignHCenter)), Chars(Face(false, 16, true))};
        case ProtocolBlockKind::Heading:
            return {Heading(2, Spaced(5, 2)), Chars(Face(false, 13, true))};
        case ProtocolBlockKind::Subheading:
            return {Heading(3, Spaced(3, 1.5)), Chars(Face(false, BodyPoints, true))};
        case ProtocolBlockKind::Formula: {
            // Indented; a line too long for the sheet goes on under itself,
            // further in, so the next formula's start stands out.
            QTextBlockFormat block = Spaced(0, 0.5);
            block.setLeftMargin(Pixels(15));
            block.setTextIndent(-Pixels(5));
            return {block, Chars(Face(true, BodyPoints))};
        }
        case ProtocolBlockKind::Warning:
            return {Spaced(1, 1.5), Chars(Face(true, BodyPoints, true))};
        default:
            return {Spaced(0, 1.5, Qt::AlignLeft), Chars(Face(true, BodyPoints))};
    }
}

// A table as it is printed: its columns, their shares and alignment, and
// whether it is drawn with lines.
struct TableShape {
    int columns = 0;
    std::vector<int> widths;  // percent
    std::vector<bool> numeric;
    bool ruled = true;
    double aboveMm = 2;
};

TableShape ShapeOf(const ProtocolTable& table) {
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) {
        columns = std::max(columns, row.size());
    }
    TableShape shape;
    shape.columns = static_cast<int>(columns);
    shape.widths = table.widths;
    if (shape.widths.size() != columns) {
        // Equal shares when the widths do not say one for each column.
        shape.widths.assign(columns, columns == 0 ? 0 : static_cast<int>(100 / columns));
    }
    shape.numeric = table.numeric;
    shape.numeric.resize(columns, false);
    return shape;
}

QTextTableFormat TableFormat(const TableShape& shape, int headerRows) {
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (const int w : shape.widths) {
        widths << QTextLength(QTextLength::PercentageLength, w);
    }
    format.setColumnWidthConstraints(widths);
    format.setHeaderRowCount(headerRows);
    format.setCellSpacing(0);
    format.setTopMargin(Pixels(shape.aboveMm));
    // No margin under the table: Qt repeats a table's header rows on the
    // next page when only its margin reaches there. A block after the table
    // keeps the gap.
    format.setBottomMargin(0);
    // The lines are the cells' own: the table's grid is never thinner than a
    // pixel of the layout, a quarter of a millimetre, and a thinner border
    // draws none. Qt's ODF writer gives every cell the table's border.
    format.setBorderCollapse(true);
    if (shape.ruled) {
        format.setBorder(LineWidth);
        format.setBorderBrush(Qt::black);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    } else {
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    }
    return format;
}

// A cell with a thin line around it, or none.
QTextTableCellFormat CellFormat(bool ruled) {
    QTextTableCellFormat format;
    format.setTopPadding(Pixels(0.5));
    format.setBottomPadding(Pixels(0.5));
    format.setLeftPadding(Pixels(1.2));
    format.setRightPadding(Pixels(1.2));
    if (ruled) {
        format.setBorder(LineWidth);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
    }
    return format;
}

// The vertical alignment a run of the protocol's text is set with.
QTextCharFormat::VerticalAlignment AlignmentOf(RunScript script) {
    switch (script) {
        case RunScript::Sub:
            return QTextCharFormat::AlignSubScript;
        case RunScript::Super:
            return QTextCharFormat::AlignSuperScript;
        case RunScript::Normal:
            break;
    }
    return QTextCharFormat::AlignNormal;
}

// Inserts a text of the protocol run by run, its subscripts and superscripts
// set as such.
void InsertRuns(QTextCursor& cursor, std::string_view text, const QTextCharFormat& chars) {
    for (const TextRun& run : SplitRuns(text)) {
        QTextCharFormat format = chars;
        if (run.script != RunScript::Normal) {
            format.setVerticalAlignment(AlignmentOf(run.script));
        }
        cursor.insertText(Q(run.text), format);
    }
}

// Adds the blocks one after the other at the end of the document.
class Builder {
public:
    explicit Builder(QTextDocument& document) : cursor_(&document), breaker_(document) {
        cursor_.beginEditBlock();
    }

    // The blocks are added in edits of a hundred, about two sheets, each laid
    // out once, at its end, where the pages are kept whole up to it: a break
    // moves only what the last edit added, and there are few edits.
    void Add(const ProtocolBlock& block) {
        Insert(block);
        if (++inEdit_ == BlocksPerEdit) {
            cursor_.endEditBlock();
            breaker_.CheckBefore(cursor_.document()->lastBlock());
            cursor_.beginEditBlock();
            inEdit_ = 0;
        }
    }

    // The gap under a table that ends the text takes no room, so that it
    // never makes a sheet of its own.
    void Finish() {
        if (gapAtEnd_) {
            cursor_.setBlockFormat(Gap(0));
        }
        cursor_.endEditBlock();
        breaker_.CheckRest();
    }

private:
    void Insert(const ProtocolBlock& block) {
        switch (block.kind) {
            case ProtocolBlockKind::Table:
                Table(block.table, ShapeOf(block.table), Chars(Face(true, TablePoints)));
                break;
            case ProtocolBlockKind::Signatures:
                Signatures(block.table);
                break;
            default: {
                const TextStyle style = StyleOf(block.kind);
                Text(style.block, style.chars, block.text);
            }
        }
    }

    // An empty block of a fixed height.
    static QTextBlockFormat Gap(double millimetres) {
        QTextBlockFormat gap;
        gap.setLineHeight(Pixels(millimetres), QTextBlockFormat::FixedHeight);
        return gap;
    }

    void Text(const QTextBlockFormat& block, const QTextCharFormat& chars, std::string_view text) {
        if (open_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
        } else {
            cursor_.insertBlock(block, chars);
        }
        InsertRuns(cursor_, text, chars);
        open_ = false;
        gapAtEnd_ = false;
    }

    void Table(const ProtocolTable& table, const TableShape& shape, const QTextCharFormat& chars) {
        if (shape.columns == 0) {
            return;
        }
        const int headerRows = table.header.empty() ? 0 : 1;
        const int rows = headerRows + static_cast<int>(table.rows.size());
        if (rows == 0) {
            return;
        }
        if (!open_) {
            // A table stands in a block of its own.
            cursor_.insertBlock(Spaced(0, 0), chars);
        }
        QTextTable* printed =
            cursor_.insertTable(rows, shape.columns, TableFormat(shape, headerRows));
        const QTextTableCellFormat frame = CellFormat(shape.ruled);
        QTextCharFormat bold = chars;
        bold.setFontWeight(QFont::Bold);
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            Cell(*printed, 0, static_cast<int>(c), table.header[c], bold, frame,
                 Qt::AlignHCenter);
        }
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const auto& row = table.rows[r];
            for (std::size_t c = 0; c < row.size(); ++c) {
                Cell(*printed, headerRows + static_cast<int>(r), static_cast<int>(c), row[c],
                     chars, frame, shape.numeric[c] ? Qt::AlignRight : Qt::AlignLeft);
            }
        }
        // Qt's layout leaves out the top margin of the block after a table:
        // the empty block that always follows one keeps the gap instead.
        cursor_.movePosition(QTextCursor::End);
        cursor_.setBlockFormat(Gap(GapUnderTable));
        open_ = false;
        gapAtEnd_ = true;
    }

    static void Cell(QTextTable& table, int row, int column, std::string_view text,
                     const QTextCharFormat& chars, const QTextTableCellFormat& frame,
                     Qt::Alignment alignment) {
        QTextTableCell cell = table.cellAt(row, column);
        cell.setFormat(frame);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setBlockFormat(Spaced(0, 0, alignment));
        InsertRuns(cursor, text, chars);
    }

    // Each signatory on a line of a borderless table: the role, a line to
    // sign on, the name.
    void Signatures(const ProtocolTable& signatories) {
        ProtocolTable lines;
        for (const auto& row : signatories.rows) {
            lines.rows.push_back({row.empty() ? std::string() : row[0],
                                  Utf8(QString::fromUtf16(SignatureLine)),
                                  row.size() > 1 ? row[1] : std::string()});
        }
        const TableShape shape{3, {18, 37, 45}, {false, false, false}, false, 8};
        Table(lines, shape, Chars(Face(true, BodyPoints)));
    }

    QTextCursor cursor_;
    PageBreaker breaker_;
    static constexpr int BlocksPerEdit = 100;
    int inEdit_ = 0;
    // The cursor stands in the document's first block, empty, which the
    // first text fills.
    bool open_ = true;
    bool gapAtEnd_ = false;  // the last block is the gap under a table
};

QString FirstTitle(const ProtocolContent& content) {
    const auto title =
        std::find_if(content.blocks.begin(), content.blocks.end(),
                     [](const ProtocolBlock& b) { return b.kind == ProtocolBlockKind::Title; });
    return title == content.blocks.end() ? QString() : Q(PlainText(title->text));
}

// A device that only answers what the layout asks of it, its resolution.
QImage LayoutImage() {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(
        protocol_page::LayoutDpi / protocol_page::MillimetresPerInch * 1000.0 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

}  // namespace

ProtocolDocument::ProtocolDocument(const ProtocolContent& content)
    : device_(LayoutImage()),
      object_(Q(content.object)),
      date_(Q(content.date)),
      title_(FirstTitle(content)),
      titleBlock_(content.titleBlock) {
    document_.documentLayout()->setPaintDevice(&device_);
    document_.setUndoRedoEnabled(false);
    document_.setUseDesignMetrics(true);
    document_.setDocumentMargin(0);
    document_.setDefaultFont(Face(true, BodyPoints));
    QTextOption option = document_.defaultTextOption();
    // A long word without blanks still breaks rather than runs out of its cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_.setDefaultTextOption(option);
    // The layout counts in 64ths of a pixel: a page height it holds exactly
    // puts the tops of the pages where the PDF's sheets cut the document.
    const double height = std::round(Pixels(protocol_page::BodyHeight) * 64) / 64;
    document_.setPageSize(QSizeF(Pixels(protocol_page::BodyWidth), height));
    document_.setMetaInformation(QTextDocument::DocumentTitle, title_);

    Builder builder(document_);
    for (const ProtocolBlock& block : content.blocks) {
        builder.Add(block);
    }
    builder.Finish();
}

}  // namespace rezadiv
