#include "text/ListText.h"

namespace rezadiv {

std::string JoinedList(std::span<const std::string> items, std::string_view lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            list += i + 1 == items.size() ? std::string(lastJoin) : std::string(", ");
        }
        list += items[i];
    }
    return list;
}

std::string WithSmallFirstLetter(std::string_view text) {
    std::string small(text);
    if (small.empty()) {
        return small;
    }
    const auto first = static_cast<unsigned char>(small[0]);
    if (first >= 'A' && first <= 'Z') {
        small[0] = static_cast<char>(first - 'A' + 'a');
        return small;
    }
    if (small.size() < 2) {
        return small;
    }
    // In UTF-8 the capitals А to П (D0 90..9F) become D0 B0..BF, Р to Я
    // (D0 A0..AF) become D1 80..8F, and Ё (D0 81) becomes D1 91.
    const auto second = static_cast<unsigned char>(small[1]);
    if (first == 0xD0 && second >= 0x90 && second <= 0x9F) {
        small[1] = static_cast<char>(second + 0x20);
    } else if (first == 0xD0 && second >= 0xA0 && second <= 0xAF) {
        small[0] = static_cast<char>(0xD1);
        small[1] = static_cast<char>(second - 0x20);
    } else if (first == 0xD0 && second == 0x81) {
        small[0] = static_cast<char>(0xD1);
        small[1] = static_cast<char>(0x91);
    }
    return small;
}

}  // namespace rezadiv
