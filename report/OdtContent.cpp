/*
 * Copies a document's content XML token by token and changes a few elements on the way. Table and
 * column widths become millimetres plus a relative width, paragraph styles lose their page break
 * before, and the styles named in the fixes gain keeping rules. The first rows of a table are
 * wrapped in a header group, as many as the fixes give for it. The style's name is remembered from
 * its start tag, because the properties inside it are changed by that name.
 */
#include "report/OdtContent.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "report/ProtocolPage.h"

namespace rezadiv {

namespace {

// Elements and attributes are matched by namespace, so the prefixes used in the content do not
// matter.
const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

// Two decimals and a point in every locale: 88.4 gives "88.40mm".
QString Mm(double millimetres) {
    return QString::number(millimetres, 'f', 2) + QStringLiteral("mm");
}

// The number at the start of a length such as "100pt" or "52%".
double LeadingNumber(QStringView length) {
    // The unit is dropped: "52%" gives 52. A text that does not start with a digit or a point
    // gives 0.
    qsizetype end = 0;
    while (end < length.size() && (length[end].isDigit() || length[end] == u'.')) {
        ++end;
    }
    return length.left(end).toDouble();
}

// A table of the body and how far its header rows are written.
struct OpenTable {
    int depth = 0;  // of the table element
    int headerRows = 0;
    int rowsSeen = 0;
    bool inHeader = false;
};

// Good for one run: the reader, the table counter and the stack of open tables only move forward.
class ContentCompleter {
public:
    ContentCompleter(const QByteArray& content, const OdtContentFixes& fixes, QByteArray& out)
        : in_(content), out_(&out), fixes_(fixes) {}

    bool Run() {
        while (!in_.atEnd()) {
            switch (in_.readNext()) {
                case QXmlStreamReader::StartElement:
                    // The depth is raised after Start and lowered before End, so both see the same
                    // depth for an element. Only elements of the input count; the added header
                    // group does not.
                    Start();
                    ++depth_;
                    break;
                case QXmlStreamReader::EndElement:
                    --depth_;
                    End();
                    break;
                default:
                    out_.writeCurrentToken(in_);
            }
        }
        // The loop also ends at a parse error, when the output is cut short.
        return !in_.hasError();
    }

private:
    bool Is(const QString& ns, QLatin1String name) const {
        return in_.namespaceUri() == ns && in_.name() == name;
    }

    bool IsRowOfTheTable() const {
        // A row directly inside the innermost open table. Rows of an outer table, or rows already
        // inside a group, lie at another depth.
        return !tables_.empty() && depth_ == tables_.back().depth + 1 &&
               Is(Table, QLatin1String("table-row"));
    }

    void Start() {
        if (Is(Style, QLatin1String("table-properties"))) {
            return Rewritten(TableWidth());
        }
        if (Is(Style, QLatin1String("table-column-properties"))) {
            return Rewritten(ColumnWidth());
        }
        if (Is(Style, QLatin1String("style"))) {
            style_ = in_.attributes().value(Style, QLatin1String("name")).toString();
        }
        if (Is(Style, QLatin1String("paragraph-properties"))) {
            return Rewritten(ParagraphProperties());
        }
        if (Is(Table, QLatin1String("table"))) {
            // Tables are numbered by their start tags, nested ones included; a table past the end
            // of the list gets no header rows.
            const int rows = next_ < fixes_.headerRows.size() ? fixes_.headerRows[next_] : 0;
            ++next_;
            tables_.push_back({depth_, rows, 0, false});
        } else if (IsRowOfTheTable()) {
            OpenTable& table = tables_.back();
            // With one header row, the group opens before the first row; that row's end makes
            // rowsSeen 1 and closes the group, so the second row stands outside it.
            if (table.rowsSeen < table.headerRows && !table.inHeader) {
                out_.writeStartElement(Table, QStringLiteral("table-header-rows"));
                table.inHeader = true;
            }
        }
        out_.writeCurrentToken(in_);
    }

    void End() {
        if (Is(Table, QLatin1String("table")) && !tables_.empty()) {
            // A table with fewer rows than its header count still has the group open here; it must
            // close before the table's own end tag.
            CloseHeader();
            tables_.pop_back();
        }
        out_.writeCurrentToken(in_);
        // Counted after the row's end tag is written, so the group closes around the whole row.
        if (IsRowOfTheTable() && ++tables_.back().rowsSeen == tables_.back().headerRows) {
            CloseHeader();
        }
    }

    void CloseHeader() {
        if (tables_.back().inHeader) {
            out_.writeEndElement();
            tables_.back().inHeader = false;
        }
    }

    // The element as read, with other attributes.
    void Rewritten(const QXmlStreamAttributes& attributes) {
        // Only the start tag is written here; End writes the matching end tag when the reader
        // reaches it.
        out_.writeStartElement(in_.namespaceUri().toString(), in_.name().toString());
        out_.writeAttributes(attributes);
    }

    QXmlStreamAttributes TableWidth() const {
        QXmlStreamAttributes attributes = Without(QLatin1String("width"));
        // The number is taken as a percentage of the body's width, whatever unit follows it. On a
        // body 170 mm wide, "52%" would become "88.40mm" with a relative width of "52%".
        const double percent = LeadingNumber(in_.attributes().value(Style, QLatin1String("width")));
        attributes.append(Style, QStringLiteral("width"),
                          Mm(protocol_page::BodyWidth * percent / 100.0));
        attributes.append(Style, QStringLiteral("rel-width"), QString::number(percent) + '%');
        attributes.append(Table, QStringLiteral("align"), QStringLiteral("margins"));
        if (fixes_.wholeTableStyles.contains(style_)) {
            attributes.append(Style, QStringLiteral("may-break-between-rows"),
                              QStringLiteral("false"));
        }
        return attributes;
    }

    QXmlStreamAttributes ColumnWidth() const {
        QXmlStreamAttributes attributes = Without(QLatin1String("column-width"));
        const double percent =
            LeadingNumber(in_.attributes().value(Style, QLatin1String("column-width")));
        attributes.append(Style, QStringLiteral("column-width"),
                          Mm(protocol_page::BodyWidth * percent / 100.0));
        attributes.append(Style, QStringLiteral("rel-column-width"),
                          QString::number(percent * 100, 'f', 0) + '*');
        return attributes;
    }

    QXmlStreamAttributes ParagraphProperties() const {
        // Taken out of every paragraph style, not only those of headings.
        QXmlStreamAttributes attributes = Without(QLatin1String("break-before"), Fo);
        if (fixes_.headingStyles.contains(style_)) {
            attributes.append(Fo, QStringLiteral("keep-with-next"), QStringLiteral("always"));
        }
        return attributes;
    }

    QXmlStreamAttributes Without(QLatin1String attribute, const QString& ns = Style) const {
        QXmlStreamAttributes kept;
        for (const QXmlStreamAttribute& a : in_.attributes()) {
            if (!(a.namespaceUri() == ns && a.name() == attribute)) {
                kept.append(a);
            }
        }
        return kept;
    }

    QXmlStreamReader in_;
    QXmlStreamWriter out_;
    // A reference, so the fixes must outlive the completer.
    const OdtContentFixes& fixes_;
    std::size_t next_ = 0;  // the next table's place in the header rows
    QString style_;         // the name of the style being read
    int depth_ = 0;
    std::vector<OpenTable> tables_;
};

}  // namespace

std::optional<QByteArray> CompleteOdtContent(const QByteArray& content,
                                             const OdtContentFixes& fixes) {
    QByteArray out;
    // On a parse error the partly written output is dropped.
    if (!ContentCompleter(content, fixes, out).Run()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace rezadiv
