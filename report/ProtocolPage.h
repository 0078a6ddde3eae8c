#pragma once

namespace rezadiv::protocol_page {

// The protocol's sheet, in millimetres: A4 portrait, a wider margin on the
// left for binding. Inside the margins a band at the top holds the object and
// the date over a thin rule, a band at the foot the sheet's number; the body
// between them takes the text. The PDF and the ODT page style share these.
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
constexpr double FooterHeight = 8.0;   // the gap from the body and the footer's line

constexpr double BodyWidth = Width - Margin.left - Margin.right;
constexpr double BodyHeight = Height - Margin.top - Margin.bottom - HeaderHeight - FooterHeight;

// The document is laid out in Qt's device-independent pixels, 1/96 inch,
// which Qt's ODF writer assumes when it turns lengths into points.
constexpr double LayoutDpi = 96.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double Pixels(double millimetres) {
    return millimetres * LayoutDpi / MillimetresPerInch;
}

}  // namespace rezadiv::protocol_page
