/*
 * Reads an OpenDocument package into a list of files and writes such a list back as a text
 * document. Reading joins the zip's entries with the media types found in the manifest. Writing
 * builds a new manifest from the list, so the mimetype and the manifest are left out on reading
 * and made afresh on writing.
 */
#include "report/OdfPackage.h"

#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>
#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rezadiv {

namespace {

constexpr char MimeTypePath[] = "mimetype";
constexpr char ManifestPath[] = "META-INF/manifest.xml";
constexpr char TextMediaType[] = "application/vnd.oasis.opendocument.text";
constexpr char ManifestNamespace[] = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// The media type of each file the manifest lists.
QHash<QString, QString> MediaTypes(const QByteArray& manifest) {
    // A malformed manifest ends the loop early and keeps the entries read so far; for a path
    // listed twice the last type stands.
    QHash<QString, QString> types;
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("file-entry")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            types.insert(attributes.value(ManifestNamespace, "full-path").toString(),
                         attributes.value(ManifestNamespace, "media-type").toString());
        }
    }
    return types;
}

QByteArray Manifest(const std::vector<OdfFile>& files) {
    QByteArray manifest;
    QXmlStreamWriter writer(&manifest);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // Declared before the start element, so the declaration lands on the root and all entries
    // share its prefix.
    writer.writeNamespace(ManifestNamespace, "manifest");
    writer.writeStartElement(ManifestNamespace, "manifest");
    writer.writeAttribute(ManifestNamespace, "version", "1.2");
    const auto entry = [&writer](const QString& path, const QString& type) {
        // The empty element stays open for attributes until the next element is written.
        writer.writeEmptyElement(ManifestNamespace, "file-entry");
        writer.writeAttribute(ManifestNamespace, "full-path", path);
        writer.writeAttribute(ManifestNamespace, "media-type", type);
    };
    entry(QStringLiteral("/"), TextMediaType);
    // The package's own entry names the version of the format, too.
    writer.writeAttribute(ManifestNamespace, "version", "1.2");
    for (const OdfFile& file : files) {
        entry(file.path, file.mediaType);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return manifest;
}

}  // namespace

std::optional<std::vector<OdfFile>> ReadOdfPackage(const QByteArray& package) {
    QBuffer buffer;
    buffer.setData(package);
    buffer.open(QIODevice::ReadOnly);
    // The reader works on the buffer without owning it, so the buffer is declared first and
    // outlives it.
    QZipReader zip(&buffer);
    if (zip.status() != QZipReader::NoError) {
        return std::nullopt;
    }
    const QHash<QString, QString> types = MediaTypes(zip.fileData(ManifestPath));
    std::vector<OdfFile> files;
    for (const QZipReader::FileInfo& info : zip.fileInfoList()) {
        if (!info.isFile || info.filePath == MimeTypePath || info.filePath == ManifestPath) {
            continue;
        }
        // A file the manifest does not list gets an empty media type.
        files.push_back({info.filePath, types.value(info.filePath), zip.fileData(info.filePath)});
    }
    // Asked again, since the entries were listed and read after the first check.
    if (zip.status() != QZipReader::NoError) {
        return std::nullopt;
    }
    return files;
}

bool WriteOdfTextPackage(QIODevice& device, const std::vector<OdfFile>& files) {
    QZipWriter zip(&device);
    zip.setCompressionPolicy(QZipWriter::NeverCompress);
    zip.addFile(MimeTypePath, QByteArray(TextMediaType));
    zip.setCompressionPolicy(QZipWriter::AlwaysCompress);
    zip.addFile(ManifestPath, Manifest(files));
    for (const OdfFile& file : files) {
        zip.addFile(file.path, file.data);
    }
    // Closing writes the zip's directory of entries, so the status is asked only afterwards.
    zip.close();
    return zip.status() == QZipWriter::NoError;
}

}  // namespace rezadiv
