#include "report/OdtStyles.h"

#include <QXmlStreamWriter>

#include "report/OdfNames.h"
#include "report/OdtTitleBlock.h"
#include "report/ProtocolPage.h"

namespace rezadiv {

namespace {

namespace page = protocol_page;
using namespace odf;

// Lengths in millimetres, written the same under every locale.
QString Mm(double millimetres) {
    // The 'g' format drops trailing zeros: 297.0 becomes "297mm" and 12.5 becomes "12.5mm".
    return QString::number(millimetres, 'g', 6) + QStringLiteral("mm");
}

class StylesWriter {
public:
    StylesWriter(QByteArray& out, const ProtocolTitleBlock& block)
        : xml_(&out),
          block_(xml_),
          first_(title_block::FormOf(block, 1, 1)),
          other_(title_block::FormOf(block, 2, 2)) {}

    void Write(const QString& object, const QString& date) {
        xml_.writeStartDocument();
        for (const auto& [uri, prefix] : {std::pair{Office, "office"},
                                          {Style, "style"},
                                          {Text, "text"},
                                          {Table, "table"},
                                          {Fo, "fo"}}) {
            xml_.writeNamespace(uri, prefix);
        }
        xml_.writeStartElement(Office, "document-styles");
        // The first page's own footer is an element of version 1.3.
        xml_.writeAttribute(Office, "version", "1.3");
        DefaultStyle();
        xml_.writeStartElement(Office, "automatic-styles");
        PageLayout();
        BandStyles();
        block_.WriteStyles(first_, other_);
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
        // The footer of the title block stands on the frame's line.
        xml_.writeAttribute(Fo, "margin-bottom", Mm(page::FrameMargin));
        // The header takes the height it takes on the PDF's sheet; the
        // footer grows from the short block to the full one.
        Band("header-style", "margin-bottom", page::HeaderHeight, 4.0);
        Band("footer-style", "margin-top", title_block::ShortHeight + page::BlockGap,
             page::BlockGap);
        xml_.writeEndElement();
    }

    // A band of `height` of which the gap towards the body takes `Gap`.
    void Band(const char* element, const char* gap, double height, double Gap) {
        xml_.writeStartElement(Style, element);
        xml_.writeEmptyElement(Style, "header-footer-properties");
        xml_.writeAttribute(Fo, "min-height", Mm(height - Gap));
        xml_.writeAttribute(Fo, gap, Mm(Gap));
        xml_.writeAttribute(Style, "dynamic-spacing", "false");
        xml_.writeEndElement();
    }

    void BandStyles() {
        // The header: the date at a tab flush with the right margin, a rule under it.
        StartBandStyle("ProtocolHeader");
        xml_.writeAttribute(Fo, "border-bottom", "0.2mm solid #000000");
        xml_.writeAttribute(Fo, "padding-bottom", Mm(1));
        xml_.writeStartElement(Style, "tab-stops");
        xml_.writeEmptyElement(Style, "tab-stop");
        xml_.writeAttribute(Style, "position", Mm(page::BodyWidth));
        xml_.writeAttribute(Style, "type", "right");
        xml_.writeEndElement();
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
        xml_.writeCharacters(object);
        xml_.writeEmptyElement(Text, "tab");
        xml_.writeCharacters(date);
        xml_.writeEndElement();
        xml_.writeEndElement();

        xml_.writeStartElement(Style, "footer");
        block_.WriteTable(other_, "TitleBlockShort");
        xml_.writeEndElement();
        xml_.writeStartElement(Style, "footer-first");
        block_.WriteTable(first_, "TitleBlock");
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

    QXmlStreamWriter xml_;
    OdtTitleBlock block_;
    title_block::Form first_;
    title_block::Form other_;
};

}  // namespace

QByteArray OdtStyles(const QString& object, const QString& date, const ProtocolTitleBlock& block) {
    QByteArray out;
    StylesWriter(out, block).Write(object, date);
    return out;
}

}  // namespace rezadiv
