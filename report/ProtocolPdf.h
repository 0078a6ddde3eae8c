#pragma once

#include <QPdfWriter>

#include "report/ProtocolDocument.h"

namespace rezadiv {

// Sets the writer to the protocol's A4 sheet and paints every sheet: the
// header with the object and the date over a rule, the sheet's part of the
// document, the frame with the title block at its foot. False when the writer could not be
// painted on.
bool PaintProtocolPdf(ProtocolDocument& protocol, QPdfWriter& writer);

}  // namespace rezadiv
