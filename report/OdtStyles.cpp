/*
 * Builds a complete styles document in memory in one forward pass of an XML stream writer, so the
 * order of the calls is the order of the elements. OdtStyles hands a byte array to a StylesWriter,
 * whose Write opens the root and emits the default style, the page layout and the two band styles
 * before the master page. The parts are tied together by name: the master page refers to the
 * ProtocolPage layout, and its paragraphs to ProtocolHeader and ProtocolFooter, so a renamed style
 * must change at both ends.
 */
#include "report/OdtStyles.h"

#include <QXmlStreamWriter>

#include "report/ProtocolPage.h"

namespace rezadiv {

namespace {

namespace page = protocol_page;

// A reader identifies the elements by these URIs, not by the prefixes that Write binds to them, so
// they must stay exact to the letter.
constexpr char Office[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr char Style[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr char Text[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr char Fo[] = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";

// Lengths in millimetres, written the same under every locale.
QString Mm(double millimetres) {
    // The 'g' format drops trailing zeros: 297.0 becomes "297mm" and 12.5 becomes "12.5mm".
    return QString::number(millimetres, 'g', 6) + QStringLiteral("mm");
}

// Writes through a pointer to the caller's array, which must outlive the writer. The helpers close
// the elements they open, except StartBandStyle and StartParagraph, which leave theirs open for
// the caller.
class StylesWriter {
public:
    explicit StylesWriter(QByteArray& out) : xml_(&out) {}

    void Write(const QString& object, const QString& date) {
        xml_.writeStartDocument();
        // Namespaces written before the first element are declared on that element, so the root
        // carries all four and the elements below use these prefixes instead of generated ones.
        for (const auto& [uri, prefix] :
             {std::pair{Office, "office"}, {Style, "style"}, {Text, "text"}, {Fo, "fo"}}) {
            xml_.writeNamespace(uri, prefix);
        }
        xml_.writeStartElement(Office, "document-styles");
        xml_.writeAttribute(Office, "version", "1.2");
        DefaultStyle();
        // The format's schema wants the common styles first, then the automatic ones, then the
        // master styles.
        xml_.writeStartElement(Office, "automatic-styles");
        PageLayout();
        BandStyles();
        xml_.writeEndElement();
        MasterPage(object, date);
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // Russian text in the program's face, for the reader's hyphenation and
    // spelling, where the paragraphs do not say otherwise.
    void DefaultStyle() {
        xml_.writeStartElement(Office, "styles");
        xml_.writeStartElement(Style, "default-style");
        xml_.writeAttribute(Style, "family", "paragraph");
        // An empty element still takes attributes until the next element or text is written, so
        // the four lines below belong to text-properties, not to default-style.
        xml_.writeEmptyElement(Style, "text-properties");
        xml_.writeAttribute(Fo, "font-family", "'Times New Roman'");
        xml_.writeAttribute(Fo, "font-size", "12pt");
        xml_.writeAttribute(Fo, "language", "ru");
        xml_.writeAttribute(Fo, "country", "RU");
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void PageLayout() {
        xml_.writeStartElement(Style, "page-layout");
        xml_.writeAttribute(Style, "name", "ProtocolPage");
        xml_.writeEmptyElement(Style, "page-layout-properties");
        xml_.writeAttribute(Fo, "page-width", Mm(page::Width));
        xml_.writeAttribute(Fo, "page-height", Mm(page::Height));
        xml_.writeAttribute(Style, "print-orientation", "portrait");
        xml_.writeAttribute(Fo, "margin-left", Mm(page::Margin.left));
        xml_.writeAttribute(Fo, "margin-top", Mm(page::Margin.top));
        xml_.writeAttribute(Fo, "margin-right", Mm(page::Margin.right));
        xml_.writeAttribute(Fo, "margin-bottom", Mm(page::Margin.bottom));
        // The bands take the heights they take on the PDF's sheet.
        Band("header-style", "margin-bottom", page::HeaderHeight);
        Band("footer-style", "margin-top", page::FooterHeight);
        xml_.writeEndElement();
    }

    // A band of `height` of which the gap towards the body takes 4 mm.
    void Band(const char* element, const char* gap, double height) {
        // The gap is taken out of the band, not added to it: a height of 15 would give a minimum
        // of 11 mm and a gap of 4 mm. The height passed in must therefore exceed 4.
        constexpr double Gap = 4.0;
        xml_.writeStartElement(Style, element);
        xml_.writeEmptyElement(Style, "header-footer-properties");
        xml_.writeAttribute(Fo, "min-height", Mm(height - Gap));
        xml_.writeAttribute(Fo, gap, Mm(Gap));
        // Keeps the gap as it is when the band's content grows, instead of letting the content use
        // it up.
        xml_.writeAttribute(Style, "dynamic-spacing", "false");
        xml_.writeEndElement();
    }

    void BandStyles() {
        // The header: the date at a tab flush with the right margin, a rule under it.
        StartBandStyle("ProtocolHeader");
        xml_.writeAttribute(Fo, "border-bottom", "0.2mm solid #000000");
        xml_.writeAttribute(Fo, "padding-bottom", Mm(1));
        // The border and padding above are attributes of paragraph-properties and have to come
        // before this first child; once it is open, attributes would land on tab-stops.
        xml_.writeStartElement(Style, "tab-stops");
        xml_.writeEmptyElement(Style, "tab-stop");
        xml_.writeAttribute(Style, "position", Mm(page::BodyWidth));
        xml_.writeAttribute(Style, "type", "right");
        xml_.writeEndElement();
        EndBandStyle();
        StartBandStyle("ProtocolFooter");
        xml_.writeAttribute(Fo, "text-align", "center");
        EndBandStyle();
    }

    // Leaves both the style and its paragraph-properties open, so that the caller can add
    // attributes and children. EndBandStyle must follow.
    void StartBandStyle(const char* name) {
        xml_.writeStartElement(Style, "style");
        xml_.writeAttribute(Style, "name", name);
        xml_.writeAttribute(Style, "family", "paragraph");
        xml_.writeStartElement(Style, "paragraph-properties");
    }

    // Closes paragraph-properties first, because text-properties is its sibling inside the style;
    // the last call closes the style itself.
    void EndBandStyle() {
        xml_.writeEndElement();
        xml_.writeEmptyElement(Style, "text-properties");
        xml_.writeAttribute(Fo, "font-family", "Arial");
        xml_.writeAttribute(Fo, "font-size", "9pt");
        xml_.writeEndElement();
    }

    // The master page named as LibreOffice and Word take the default one.
    void MasterPage(const QString& object, const QString& date) {
        xml_.writeStartElement(Office, "master-styles");
        xml_.writeStartElement(Style, "master-page");
        xml_.writeAttribute(Style, "name", "Standard");
        xml_.writeAttribute(Style, "page-layout-name", "ProtocolPage");

        xml_.writeStartElement(Style, "header");
        StartParagraph("ProtocolHeader");
        // The writer escapes characters such as & and < in the object's name, so it may hold any
        // ordinary text.
        xml_.writeCharacters(object);
        // The format treats a tab character in the text as plain white space, so the jump to the
        // tab stop needs an element of its own.
        xml_.writeEmptyElement(Text, "tab");
        xml_.writeCharacters(date);
        xml_.writeEndElement();
        xml_.writeEndElement();

        xml_.writeStartElement(Style, "footer");
        StartParagraph("ProtocolFooter");
        xml_.writeCharacters(QStringLiteral("Лист "));
        Field("page-number");
        xml_.writeCharacters(QStringLiteral(" из "));
        Field("page-count");
        xml_.writeEndElement();
        xml_.writeEndElement();

        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // The paragraph stays open for its content; the caller's next unmatched writeEndElement closes
    // it.
    void StartParagraph(const char* style) {
        xml_.writeStartElement(Text, "p");
        xml_.writeAttribute(Text, "style-name", style);
    }

    // A field the reader fills in; "1" until it does.
    void Field(const char* name) {
        xml_.writeStartElement(Text, name);
        // Wrapping the names compares their characters; comparing the bare pointers would not. The
        // attribute has to be written before the field's text.
        if (QLatin1String(name) == QLatin1String("page-number")) {
            xml_.writeAttribute(Text, "select-page", "current");
        }
        xml_.writeCharacters(QStringLiteral("1"));
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
};

}  // namespace

QByteArray OdtStyles(const QString& object, const QString& date) {
    QByteArray out;
    StylesWriter(out).Write(object, date);
    return out;
}

}  // namespace rezadiv
