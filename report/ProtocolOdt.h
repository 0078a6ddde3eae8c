#pragma once

#include <filesystem>

#include "report/ProtocolDocument.h"

namespace rezadiv {

// Writes the protocol as an OpenDocument text that LibreOffice and Word open:
// Qt's ODF writer makes the text, the page style is added to its package
// (A4 portrait with the protocol's margins, the header with the object and
// the date, the footers with the title block). False when it could not be written
// whole.
bool WriteProtocolOdt(ProtocolDocument& protocol, const std::filesystem::path& path);

}  // namespace rezadiv
