#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rezadiv {

// Several items as one phrase, the last joined by its own word: "a, b и c"
// in the program's Russian texts, "a, b and c" in the tool's.
inline constexpr std::string_view RussianLastJoin = " и ";
inline constexpr std::string_view EnglishLastJoin = " and ";
std::string JoinedList(std::span<const std::string> items,
                       std::string_view lastJoin = RussianLastJoin);

// The text with its first letter small, as a caption reads inside a phrase:
// "Температура воды" -> "температура воды". Latin and Cyrillic letters.
std::string WithSmallFirstLetter(std::string_view text);

}  // namespace rezadiv
