#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace rezadiv {

// One file of an OpenDocument package and its media type, as the manifest
// names it.
struct OdfFile {
    QString path;
    QString mediaType;
    QByteArray data;
};

// The files of a package, in their order, with the media types its manifest
// gives them; without the mimetype and the manifest themselves. Nothing when
// the package cannot be read.
std::optional<std::vector<OdfFile>> ReadOdfPackage(const QByteArray& package);

// Writes a text document's package: the mimetype first and stored, as
// readers look for it at a fixed place, then a manifest that lists every
// file, then the files. False when it could not be written.
bool WriteOdfTextPackage(QIODevice& device, const std::vector<OdfFile>& files);

}  // namespace rezadiv
