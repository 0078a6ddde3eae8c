#include "report/ProtocolOdt.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <vector>

#include "platform/QtText.h"
#include "report/OdfPackage.h"
#include "report/OdtContent.h"
#include "report/OdtStyles.h"
#include "report/ProtocolPageBreaks.h"

namespace rezadiv {

namespace {

// The header rows of every table within `frame`, in the order of the text,
// and whether each style of a table is that of small tables alone: Qt's
// writer names the style of a table by the index of its format, which tables
// of the same look share.
void CollectTables(const QTextFrame& frame, OdtContentFixes& fixes, QHash<QString, bool>& whole) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            fixes.headerRows.push_back(table->format().headerRowCount());
            const QString style = QStringLiteral("Table%1").arg(table->formatIndex());
            whole[style] = whole.value(style, true) && KeptWhole(*table);
        }
        CollectTables(*child, fixes, whole);
    }
}

OdtContentFixes FixesOf(const QTextDocument& document) {
    OdtContentFixes fixes;
    QHash<QString, bool> whole;
    CollectTables(*document.rootFrame(), fixes, whole);
    for (auto style = whole.cbegin(); style != whole.cend(); ++style) {
        if (style.value()) {
            fixes.wholeTableStyles.insert(style.key());
        }
    }
    // And the style of a paragraph by the index of its format.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            fixes.headingStyles.insert(QStringLiteral("p%1").arg(block.blockFormatIndex()));
        }
    }
    return fixes;
}

// Qt's package with the page style and the tables completed.
std::optional<std::vector<OdfFile>> ProtocolPackage(ProtocolDocument& protocol) {
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    if (!QTextDocumentWriter(&buffer, "odf").write(&protocol.Document())) {
        return std::nullopt;
    }
    std::optional<std::vector<OdfFile>> files = ReadOdfPackage(written);
    if (!files) {
        return std::nullopt;
    }
    const auto content = std::find_if(files->begin(), files->end(),
                                      [](const OdfFile& f) { return f.path == "content.xml"; });
    if (content == files->end()) {
        return std::nullopt;
    }
    std::optional<QByteArray> completed =
        CompleteOdtContent(content->data, FixesOf(protocol.Document()));
    if (!completed) {
        return std::nullopt;
    }
    content->data = *completed;
    files->push_back({QStringLiteral("styles.xml"), QStringLiteral("text/xml"),
                      OdtStyles(protocol.Object(), protocol.Date(), protocol.TitleBlock())});
    return files;
}

}  // namespace

bool WriteProtocolOdt(ProtocolDocument& protocol, const std::filesystem::path& path) {
    const std::optional<std::vector<OdfFile>> files = ProtocolPackage(protocol);
    if (!files) {
        return false;
    }
    QFile file(Q(path.string()));
    return file.open(QIODevice::WriteOnly) && WriteOdfTextPackage(file, *files) && file.flush() &&
           file.error() == QFileDevice::NoError;
}

}  // namespace rezadiv
