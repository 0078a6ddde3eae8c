#pragma once

#include "document/TitleBlockForm.h"

namespace rezadiv::protocol_page {

// The protocol's sheet, in millimetres: A4 portrait, a wider margin on the
// left for binding. Inside the margins a band at the top holds the object and
// the date over a thin rule; the body under it takes the text. A frame 20 mm
// from the left edge and 5 mm from the others holds at its foot the title
// block, in full on the first sheet and short on the others; the body keeps
// clear of the full block on every sheet, since the document is laid out on
// pages of one height. The PDF and the ODT page style share these.
constexpr double Width = 210.0;
constexpr double Height = 297.0;

struct Margins {
    double left;
    double top;
    double right;
    double bottom;
};
constexpr Margins Margin{20.0, 15.0, 10.0, 15.0};

constexpr double HeaderHeight = 10.0;  // the header's line, its rule and the gap to the body

// The frame's distance from the sheet's edges but the left, where it runs
// along the margin.
constexpr double FrameMargin = title_block::ProtocolFrameMargin;
// Between the body's last line and the title block.
constexpr double BlockGap = title_block::BodyGap;
// The title block's top on a sheet, from the corner of the margins.
constexpr double BlockTop(double blockHeight) {
    return Height - FrameMargin - blockHeight - Margin.top;
}

constexpr double BodyWidth = Width - Margin.left - Margin.right;
constexpr double BodyHeight = BlockTop(title_block::FullHeight) - BlockGap - HeaderHeight;

// The document is laid out in Qt's device-independent pixels, 1/96 inch,
// which Qt's ODF writer assumes when it turns lengths into points.
constexpr double LayoutDpi = 96.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double Pixels(double millimetres) {
    return millimetres * LayoutDpi / MillimetresPerInch;
}

}  // namespace rezadiv::protocol_page
