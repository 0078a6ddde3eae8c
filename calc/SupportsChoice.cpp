/*
 * Ties each kind of pipe support to its word and its caption in one table. The value looks up its
 * row by index, and both texts go through one linear search that gives nothing when no row
 * matches.
 */
#include "calc/SupportsChoice.h"

#include <algorithm>

namespace rezadiv {

// In the order of Supports.
const std::array<SupportsItem, SupportsCount> SupportsItems{{
    {Supports::Movable, "movable", "подвижные опоры"},
    {Supports::Hangers, "hangers", "подвесные опоры"},
    {Supports::NonMetal, "non-metal", "неметаллическая труба"},
    {Supports::ChannelLess, "channel-less", "бесканальная прокладка"},
}};

const SupportsItem& ItemOf(Supports supports) {
    // The value itself is the index, so the rows must keep the order of the enum.
    return SupportsItems[static_cast<std::size_t>(supports)];
}

namespace {

template <typename Field>
std::optional<Supports> FindItem(std::string_view text, Field field) {
    const auto it = std::find_if(SupportsItems.begin(), SupportsItems.end(),
                                 [&](const SupportsItem& item) { return item.*field == text; });
    return it != SupportsItems.end() ? std::optional(it->supports) : std::nullopt;
}

}  // namespace

std::optional<Supports> ParseSupportsWord(std::string_view word) {
    return FindItem(word, &SupportsItem::word);
}

std::optional<Supports> ParseSupportsCaption(std::string_view caption) {
    return FindItem(caption, &SupportsItem::caption);
}

}  // namespace rezadiv
