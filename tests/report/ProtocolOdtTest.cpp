// The protocol's ODT read back as a reader of the format reads it: the
// package's first bytes, its manifest, and the XML of the text and the page.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "ProtocolSample.h"
#include "report/ProtocolDocument.h"
#include "support/ZipEntries.h"

namespace rezadiv {
namespace {

constexpr char TextNs[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr char StyleNs[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr char TableNs[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";

// An element as the XML names it, with its attributes and the text directly
// inside it.
struct Element {
    QString ns;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    int depth = 0;
};

// Every element of a file in document order; empty and a failure when the
// file is no well-formed XML.
std::vector<Element> Elements(const std::string& xml) {
    std::vector<Element> elements;
    std::vector<std::size_t> open;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.push_back(elements.size());
            elements.push_back({reader.namespaceUri().toString(),
                                reader.name().toString(),
                                reader.attributes(),
                                {},
                                static_cast<int>(open.size())});
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !open.empty()) {
            elements[open.back()].text += reader.text();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return reader.hasError() ? std::vector<Element>{} : elements;
}

const Element* Find(const std::vector<Element>& elements, const char* ns, const char* name) {
    for (const Element& e : elements) {
        if (e.ns == ns && e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// The texts of the paragraphs and spans of content.xml.
std::set<QString> Texts(const std::vector<Element>& elements) {
    std::set<QString> texts;
    for (const Element& e : elements) {
        if (e.ns == TextNs && !e.text.trimmed().isEmpty()) {
            texts.insert(e.text);
        }
    }
    return texts;
}

// The style of the innermost element `name` of the namespace (a paragraph,
// a table) around the element that holds `text`.
QString StyleAround(const std::vector<Element>& content, const QString& text, const char* ns,
                    const char* name) {
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i].text != text) {
            continue;
        }
        for (std::size_t e = i + 1; e-- > 0;) {
            if (content[e].ns == ns && content[e].name == name &&
                content[e].depth <= content[i].depth) {
                return content[e].attributes.value(ns, "style-name").toString();
            }
        }
    }
    return {};
}

// The properties element (`paragraph-properties`, `table-properties`) of a style.
const Element* PropertiesOf(const std::vector<Element>& content, const QString& style,
                            const char* properties) {
    for (std::size_t i = 0; i + 1 < content.size(); ++i) {
        if (content[i].name == "style" && content[i].attributes.value(StyleNs, "name") == style &&
            content[i + 1].name == properties) {
            return &content[i + 1];
        }
    }
    return nullptr;
}

class ProtocolOdtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(WriteProtocolFile(testing::SampleProtocol(), path.toStdString()), std::nullopt);
        entries = test::ReadZipEntries(path.toStdString());
    }

    QTemporaryDir dir;
    QString path = dir.filePath("protocol.odt");
    std::map<std::string, std::string> entries;
};

// Readers know the format by its first bytes: the mimetype stored first.
TEST_F(ProtocolOdtTest, BeginsWithTheStoredMimetype) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(38 + 39);
    ASSERT_EQ(head.size(), 77);
    EXPECT_EQ(head.left(4), QByteArray("PK\x03\x04"));
    EXPECT_EQ(head[8], '\0');  // method: stored
    EXPECT_EQ(head[9], '\0');
    EXPECT_EQ(head[28], '\0');  // no extra field
    EXPECT_EQ(head[29], '\0');
    EXPECT_EQ(head.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(head.mid(38), QByteArray("application/vnd.oasis.opendocument.text"));
}

TEST_F(ProtocolOdtTest, ManifestListsEveryFile) {
    ASSERT_TRUE(entries.contains("META-INF/manifest.xml"));
    std::set<std::string> listed;
    for (const Element& e : Elements(entries["META-INF/manifest.xml"])) {
        if (e.name == "file-entry") {
            listed.insert(e.attributes.value("manifest:full-path").toString().toStdString());
        }
    }
    std::set<std::string> files;
    for (const auto& [name, data] : entries) {
        if (name != "mimetype" && name != "META-INF/manifest.xml") {
            files.insert(name);
        }
    }
    files.insert("/");
    EXPECT_EQ(listed, files);
    EXPECT_TRUE(files.contains("styles.xml"));
    EXPECT_TRUE(files.contains("content.xml"));
}

TEST_F(ProtocolOdtTest, ContentHoldsTheTexts) {
    const std::set<QString> texts = Texts(Elements(entries["content.xml"]));
    for (const char* text : {testing::SampleTitle, testing::SampleFormula, testing::SampleWarning,
                             "1. Исходные данные", "Подающий Т1-50", "Петров П. П."}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

// A table spans the body; its header row is marked so that every page
// repeats it, the rows under it stay in the body of the table; a small table
// is not to be parted by a page's end.
TEST_F(ProtocolOdtTest, TablesSpanTheBodyWithTheirHeaderRowMarked) {
    const std::vector<Element> content = Elements(entries["content.xml"]);
    std::vector<int> rowsPerHeader;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i].ns == TableNs && content[i].name == "table-header-rows") {
            int rows = 0;
            for (std::size_t j = i + 1; j < content.size() && content[j].depth > content[i].depth;
                 ++j) {
                rows += content[j].name == "table-row" ? 1 : 0;
            }
            rowsPerHeader.push_back(rows);
        }
    }
    // The pipes' table has one; the signatures have none.
    EXPECT_EQ(rowsPerHeader, std::vector<int>{1});
    const Element* pipes = PropertiesOf(
        content, StyleAround(content, "Подающий Т1-50", TableNs, "table"), "table-properties");
    ASSERT_NE(pipes, nullptr);
    EXPECT_EQ(pipes->attributes.value(StyleNs, "width"), QString("180.00mm"));
    EXPECT_EQ(pipes->attributes.value(StyleNs, "rel-width"), QString("100%"));
    EXPECT_FALSE(pipes->attributes.hasAttribute(StyleNs, "may-break-between-rows"));
    const Element* signatures = PropertiesOf(
        content, StyleAround(content, "Петров П. П.", TableNs, "table"), "table-properties");
    ASSERT_NE(signatures, nullptr);
    EXPECT_EQ(signatures->attributes.value(StyleNs, "may-break-between-rows"), QString("false"));
}

constexpr char FoNs[] = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";

// A reader breaks the pages by its own measure: headings go with their text,
// and none of the breaks the PDF's sheets take is written.
TEST(ProtocolOdtPagesTest, HeadingsKeepWithTheirTextAndNoBreaksAreWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipes.odt");
    ASSERT_EQ(WriteProtocolFile(testing::ManyPipesProtocol(12), path.toStdString()), std::nullopt);
    std::map<std::string, std::string> entries = test::ReadZipEntries(path.toStdString());
    const std::vector<Element> content = Elements(entries["content.xml"]);
    for (const char* text : {"Трубопровод №1", "Трубопровод №12", testing::SampleTitle}) {
        const Element* heading =
            PropertiesOf(content, StyleAround(content, text, TextNs, "p"), "paragraph-properties");
        ASSERT_NE(heading, nullptr) << text;
        EXPECT_EQ(heading->attributes.value(FoNs, "keep-with-next"), QString("always")) << text;
    }
    const Element* formula = PropertiesOf(
        content, StyleAround(content, "q_1.1 = 41,5 Вт/м", TextNs, "p"), "paragraph-properties");
    ASSERT_NE(formula, nullptr);
    EXPECT_FALSE(formula->attributes.hasAttribute(FoNs, "keep-with-next"));
    for (const Element& e : content) {
        EXPECT_FALSE(e.attributes.hasAttribute(FoNs, "break-before")) << e.name.toStdString();
    }
}

TEST_F(ProtocolOdtTest, StylesHoldTheA4PageWithHeaderAndFooter) {
    const std::vector<Element> styles = Elements(entries["styles.xml"]);
    const Element* layout = Find(styles, StyleNs, "page-layout-properties");
    ASSERT_NE(layout, nullptr);
    const auto attribute = [&](const char* name) {
        return layout->attributes
            .value("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0", name)
            .toString();
    };
    EXPECT_EQ(attribute("page-width"), "210mm");
    EXPECT_EQ(attribute("page-height"), "297mm");
    EXPECT_EQ(attribute("margin-left"), "20mm");
    EXPECT_EQ(attribute("margin-right"), "10mm");
    EXPECT_EQ(attribute("margin-top"), "15mm");
    // The title block's footer stands on the frame's line, 5 mm from the edge.
    EXPECT_EQ(attribute("margin-bottom"), "5mm");

    const Element* master = Find(styles, StyleNs, "master-page");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->attributes.value(StyleNs, "name"), QString("Standard"));
    EXPECT_NE(Find(styles, TextNs, "page-number"), nullptr);
    EXPECT_NE(Find(styles, TextNs, "page-count"), nullptr);
    const QString xml = QString::fromStdString(entries["styles.xml"]);
    EXPECT_TRUE(
        xml.contains("<style:header><text:p text:style-name=\"ProtocolHeader\">"
                     "Котельная №3, г. Тверь<text:tab/>19.12.2026</text:p>"));
    // The short form on every page, the full one on the first: tables whose
    // sheet and sheets the reader fills in.
    EXPECT_TRUE(xml.contains(QRegularExpression(
        "<style:footer><table:table table:name=\"TitleBlockShort\"[^>]*>.*"
        "<text:p [^>]*>Лист</text:p>.*<text:page-number [^>]*>2</text:page-number>.*"
        "</table:table></style:footer>")));
    EXPECT_TRUE(xml.contains(QRegularExpression(
        "<style:footer-first><table:table table:name=\"TitleBlock\"[^>]*>.*"
        "<text:p [^>]*>Листов</text:p>.*<text:page-number [^>]*>1</text:page-number>.*"
        "<text:page-count>1</text:page-count>.*</table:table></style:footer-first>")));
}

// The first page's block holds every field: the grid of its cells, each text
// in the cell it spans.
TEST(ProtocolOdtBlockTest, TheFirstPagesFooterHoldsEveryFieldOfTheBlock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("block.odt");
    ProtocolContent content = testing::SampleProtocol();
    content.titleBlock = {"ООО «Теплопроект»",
                          "2027-015-ТС",
                          "Котельная №3, г. Тверь",
                          "Расчет толщины тепловой изоляции трубопроводов",
                          "Р",
                          {{"Разраб.", "Иванов И. И.", "11.01.2027"},
                           {"Пров.", "Петров П. П.", ""},
                           {"Н. контр.", "", ""},
                           {"Утв.", "Кузнецов В. Н.", "14.01.2027"}}};
    ASSERT_EQ(WriteProtocolFile(content, path.toStdString()), std::nullopt);
    const QString xml =
        QString::fromStdString(test::ReadZipEntries(path.toStdString())["styles.xml"]);
    const qsizetype first = xml.indexOf("<style:footer-first>");
    ASSERT_GE(first, 0);
    const QString block = xml.mid(first);
    for (const char* text : {"ООО «Теплопроект»", "2027-015-ТС", "Котельная №3, г. Тверь",
                             "Расчет толщины тепловой изоляции трубопроводов", "Разраб.",
                             "Иванов И. И.", "11.01.2027", "Пров.", "Петров П. П.", "Н. контр.",
                             "Утв.", "Кузнецов В. Н.", "14.01.2027", "Стадия", "Изм.", "Подп."}) {
        EXPECT_TRUE(block.contains(QString(">") + text + "</text:p>")) << text;
    }
    // The designation spans the right part's 120 mm over the top three rows:
    // the columns 70, 15, 15 and 20 mm of the block's grid, rows of 5 mm.
    EXPECT_TRUE(block.contains(QRegularExpression(
        "<table:table-cell [^>]*table:number-columns-spanned=\"4\" "
        "table:number-rows-spanned=\"3\"[^>]*><text:p [^>]*>2027-015-ТС</text:p>")));
    // The stage under its caption.
    EXPECT_TRUE(block.contains(QRegularExpression(">Стадия</text:p>.*>Р</text:p>")));
    // The other pages' block names the designation, never the organisation.
    const QString other = xml.mid(0, first).mid(xml.indexOf("<style:footer>"));
    EXPECT_TRUE(other.contains(">2027-015-ТС</text:p>"));
    EXPECT_FALSE(other.contains("Теплопроект"));
}

// The protocol's marks of a subscript and a superscript, in a line and in a
// table's cell, become runs set below and above the line: in the document
// both writers write, and as the ODT's styles of text position.
class ProtocolScriptsTest : public ::testing::Test {
protected:
    static ProtocolContent Content() {
        using enum ProtocolBlockKind;
        ProtocolTable table{{"t_{m}, °C"}, {{"65"}}, {100}, {true}};
        return {"Объект", "19.12.2026",
                {{Formula, "t_{m} = t_{w} / 2; Q = q·L / 10^{6}", {}}, {Table, {}, table}}};
    }
};

// The vertical alignment of every fragment of the document by its text.
std::map<QString, std::set<int>> AlignmentsByText(const QTextDocument& document) {
    std::map<QString, std::set<int>> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            found[fragment.text()].insert(fragment.charFormat().verticalAlignment());
        }
    }
    return found;
}

TEST_F(ProtocolScriptsTest, TheDocumentSetsEachRunAsItsMarkSays) {
    ProtocolDocument protocol(Content());
    const auto found = AlignmentsByText(protocol.Document());
    EXPECT_EQ(found.at("m"), (std::set<int>{QTextCharFormat::AlignSubScript}));
    EXPECT_EQ(found.at("w"), (std::set<int>{QTextCharFormat::AlignSubScript}));
    EXPECT_EQ(found.at("6"), (std::set<int>{QTextCharFormat::AlignSuperScript}));
    EXPECT_EQ(found.at("t"), (std::set<int>{QTextCharFormat::AlignNormal}));
    EXPECT_EQ(found.at(", °C"), (std::set<int>{QTextCharFormat::AlignNormal}));
    EXPECT_EQ(protocol.Document().toPlainText().count(QStringLiteral("_{")), 0);
}

// The style of text of the span that holds `text` and its text position.
QString TextPositionOf(const std::vector<Element>& content, const QString& text) {
    const QString style = StyleAround(content, text, TextNs, "span");
    const Element* properties = PropertiesOf(content, style, "text-properties");
    return properties ? properties->attributes.value(StyleNs, "text-position").toString()
                      : QString();
}

TEST_F(ProtocolScriptsTest, TheOdtWritesTheirTextPositions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scripts.odt");
    ASSERT_EQ(WriteProtocolFile(Content(), path.toStdString()), std::nullopt);
    const std::vector<Element> content =
        Elements(test::ReadZipEntries(path.toStdString())["content.xml"]);
    EXPECT_TRUE(TextPositionOf(content, "m").startsWith("sub"))
        << TextPositionOf(content, "m").toStdString();
    EXPECT_TRUE(TextPositionOf(content, "w").startsWith("sub"));
    EXPECT_TRUE(TextPositionOf(content, "6").startsWith("super"));
    for (const QString& text : Texts(content)) {
        EXPECT_FALSE(text.contains(QStringLiteral("_{")) || text.contains(QStringLiteral("^{")))
            << text.toStdString();
    }
}

}  // namespace
}  // namespace rezadiv
