#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/AdditionalLoss.h"

namespace rezadiv {

// The supports of a pipe, which give K of its additional losses where no K
// is given for it: the words of the tool and the project file, and the
// captions of the window, the list and the report.
struct SupportsItem {
    Supports supports;
    std::string_view word;     // "movable"
    std::string_view caption;  // "подвижные опоры"
};

extern const std::array<SupportsItem, SupportsCount> SupportsItems;

// The supports a pipe has when nothing is said: a steel pipe on movable supports.
inline constexpr Supports StartSupports = Supports::Movable;

// The window's types 1 and 5 start without the supports, at K = 1, as their
// screens always computed; this is how they name it.
inline constexpr std::string_view NoSupportsCaption = "без учета опор";

// The hint of the supports' choice on the window and the page.
inline constexpr std::string_view SupportsHint =
    "Коэффициент дополнительных потерь K через опоры (СП 61.13330.2012, "
    "таблица В.1); без учета опор K = 1";

const SupportsItem& ItemOf(Supports supports);

// The supports of a word of the tool or the file, or none.
std::optional<Supports> ParseSupportsWord(std::string_view word);

// The supports of a caption of the list, or none.
std::optional<Supports> ParseSupportsCaption(std::string_view caption);

}  // namespace rezadiv
