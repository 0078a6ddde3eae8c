#pragma once

#include <QColor>
#include <QFont>

namespace rezadiv::platform {

// The window is designed in Arial, Times New Roman and Verdana; on systems
// without them the metric-compatible free faces stand in, so that every
// caption keeps its designed width.
void InstallFontSubstitutions();

// A face at a character height in pixels (the height of the em, without the
// line's leading), so that the design does not scale with the screen's DPI.
QFont PixelFont(const char* family, int pixelHeight, bool bold = false);

// The same for fixed texts of the program, every character of which the face
// holds: no other face is looked up for missing characters, which spares
// working out the list of fallback faces when the face is first used.
QFont FixedTextFont(const char* family, int pixelHeight, bool bold = false);

// The fixed colours of the design.
namespace colors {
inline const QColor Black{0, 0, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Grey{128, 128, 128};
inline const QColor MediumGrey{160, 160, 164};
inline const QColor Silver{192, 192, 192};
inline const QColor White{255, 255, 255};
// The face of buttons and panels.
inline const QColor ButtonFace{240, 240, 240};
inline const QColor ButtonShadow{160, 160, 160};
}  // namespace colors

}  // namespace rezadiv::platform
