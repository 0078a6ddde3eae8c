// The protocol's file: the format by the name, written atomically.
#include <QPdfWriter>

#include "platform/QtText.h"
#include "report/PdfEnd.h"
#include "report/ProtocolDocument.h"
#include "report/ProtocolOdt.h"
#include "report/ProtocolPdf.h"

namespace rezadiv {

namespace {

// The PDF's coordinates; the text is vector whatever the figure.
constexpr int PdfResolution = 300;

bool WritePdf(ProtocolDocument& protocol, const std::filesystem::path& path) {
    bool painted = false;
    {
        // The writer finishes the file as it is destroyed.
        QPdfWriter writer(Q(path.string()));
        writer.setResolution(PdfResolution);
        painted = PaintProtocolPdf(protocol, writer);
    }
    return painted && EndsLikeAPdf(path);
}

}  // namespace

std::optional<ProtocolFormat> ProtocolFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Latin letters only: the byte values of other letters depend on the locale.
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (extension == ".pdf") {
        return ProtocolFormat::Pdf;
    }
    if (extension == ".odt") {
        return ProtocolFormat::Odt;
    }
    return std::nullopt;
}

ProtocolWriteResult WriteProtocolFile(const ProtocolContent& content,
                                      const std::filesystem::path& path) {
    const std::optional<ProtocolFormat> format = ProtocolFormatOf(path);
    if (!format) {
        return ProtocolFormatRefused{path};
    }
    // The document is laid out only once the file can be made.
    const WriteResult failure =
        WriteFileAtomically(path, [&](const std::filesystem::path& temporary) {
            ProtocolDocument protocol(content);
            return *format == ProtocolFormat::Pdf ? WritePdf(protocol, temporary)
                                                  : WriteProtocolOdt(protocol, temporary);
        });
    if (failure) {
        return *failure;
    }
    return std::nullopt;
}

}  // namespace rezadiv
