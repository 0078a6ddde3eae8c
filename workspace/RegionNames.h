#pragma once

#include <array>
#include <string_view>

namespace rezadiv {

// The entries of the region list, in the order of its item index.
inline constexpr std::array<std::string_view, 6> RegionNames{
    "Европейские районы", "Урал",           "Западная Сибирь",
    "Восточная Сибирь",   "Дальний Восток", "Районы Крайнего Севера",
};

}  // namespace rezadiv
