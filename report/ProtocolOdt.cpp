#include "report/ProtocolOdt.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <vector>

#include "report/OdfPackage.h"
#include "report/OdtContent.h"
#include "report/OdtStyles.h"

namespace rezadiv {

namespace {

// The header rows of every table within `frame`, in the order of the text.
void CollectHeaderRows(const QTextFrame& frame, std::vector<int>& rows) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            rows.push_back(table->format().headerRowCount());
        }
        CollectHeaderRows(*child, rows);
    }
}

OdtContentFixes FixesOf(const QTextDocument& document) {
    OdtContentFixes fixes;
    CollectHeaderRows(*document.rootFrame(), fixes.headerRows);
    // Qt's writer names the style of a paragraph by its format's index.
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
                      OdtStyles(protocol.Object(), protocol.Date())});
    return files;
}

}  // namespace

bool WriteProtocolOdt(ProtocolDocument& protocol, const std::filesystem::path& path) {
    const std::optional<std::vector<OdfFile>> files = ProtocolPackage(protocol);
    if (!files) {
        return false;
    }
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::WriteOnly) && WriteOdfTextPackage(file, *files) && file.flush() &&
           file.error() == QFileDevice::NoError;
}

}  // namespace rezadiv
