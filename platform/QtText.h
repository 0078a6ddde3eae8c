#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace rezadiv {

// The program's texts are UTF-8 in std::string; Qt holds UTF-16. These two
// are the only crossings between them, so no front end guesses an encoding.

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace rezadiv
