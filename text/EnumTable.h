#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace rezadiv {

// A table of texts by an enum, written with each id beside its text and
// held at compile time to list the ids in the order of the enum, so that an
// id is its own index.
template <typename Id, typename Text, std::size_t N>
constexpr bool InEnumOrder(const std::array<std::pair<Id, Text>, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].first) != i) {
            return false;
        }
    }
    return true;
}

// The text of an id in such a table.
template <typename Id, typename Text, std::size_t N>
constexpr const Text& TextIn(const std::array<std::pair<Id, Text>, N>& table, Id id) {
    return table[static_cast<std::size_t>(id)].second;
}

}  // namespace rezadiv
