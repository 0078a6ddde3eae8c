#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>

#include <filesystem>
#include <optional>
#include <variant>

#include "document/AtomicFile.h"
#include "document/ProtocolContent.h"

namespace rezadiv {

// The calculation protocol as one text document in Russian, laid out on the
// body of A4 portrait sheets (report/ProtocolPage.h): the title centred,
// headings, formula lines indented, warnings in bold, tables under a header
// row that every sheet repeats, the signature lines at the end. The PDF and
// the ODT are written from this one document.
class ProtocolDocument {
public:
    explicit ProtocolDocument(const ProtocolContent& content);
    ProtocolDocument(const ProtocolDocument&) = delete;
    ProtocolDocument& operator=(const ProtocolDocument&) = delete;

    QTextDocument& Document() { return document_; }
    // The device the document is laid out for, 96 dpi whatever the screen.
    QPaintDevice& LayoutDevice() { return device_; }
    int PageCount() const { return document_.pageCount(); }

    const QString& Object() const { return object_; }
    const QString& Date() const { return date_; }
    // The first title, for the PDF's document information.
    const QString& Title() const { return title_; }
    // The fields of the title block at the foot of every sheet.
    const ProtocolTitleBlock& TitleBlock() const { return titleBlock_; }

private:
    QImage device_;  // made before the document, which keeps a pointer to it
    QTextDocument document_;
    QString object_;
    QString date_;
    QString title_;
    ProtocolTitleBlock titleBlock_;
};

enum class ProtocolFormat { Pdf, Odt };

// The format a file's name asks for by its extension, whatever its case:
// ".pdf" or ".odt"; nothing for any other name.
std::optional<ProtocolFormat> ProtocolFormatOf(const std::filesystem::path& path);

// A name whose extension is no format the protocol is written in.
struct ProtocolFormatRefused {
    std::filesystem::path path;

    bool operator==(const ProtocolFormatRefused&) const = default;
};

// Nothing when the protocol was written; otherwise the refused name or what
// kept the file from being written.
using ProtocolWriteResult = std::optional<std::variant<ProtocolFormatRefused, WriteFailure>>;

// Writes the protocol into a PDF or ODT file by the name's extension, whole
// or not at all: a writer that fails half way leaves the target as it was
// and reports Incomplete. Needs a running QGuiApplication.
ProtocolWriteResult WriteProtocolFile(const ProtocolContent& content,
                                      const std::filesystem::path& path);

}  // namespace rezadiv
