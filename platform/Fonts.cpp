#include "platform/Fonts.h"

#include <QStringList>

namespace rezadiv::platform {

namespace {

struct Substitution {
    const char* family;
    const char* substitutes[2];
};

// Liberation Sans and Serif share Arial's and Times New Roman's widths;
// Verdana has no metric twin, and DejaVu Sans is the closest wide sans face.
constexpr Substitution Substitutions[] = {
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
};

}  // namespace

void InstallFontSubstitutions() {
    for (const auto& s : Substitutions) {
        QFont::insertSubstitutions(s.family, {s.substitutes[0], s.substitutes[1]});
    }
}

QFont PixelFont(const char* family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont FixedTextFont(const char* family, int pixelHeight, bool bold) {
    QFont font = PixelFont(family, pixelHeight, bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace rezadiv::platform
