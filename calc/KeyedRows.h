#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace rezadiv {

// What the tables of inputs and of options share: rows kept in the order of
// their ids, found by id or by the tool's name, and the calculations that
// read them.

// The calculations that read a row: bit 0 the calculation by all criteria,
// bit t the type t from 1 to 5.
using Readers = unsigned;
constexpr Readers ReadByAll = 1U << 0;
constexpr Readers ReadByType(int type) {
    return 1U << type;
}
constexpr Readers ReadByEvery = ~Readers{0};

template <typename Row>
constexpr bool InIdOrder(std::span<const Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i) {
            return false;
        }
    }
    return true;
}

template <typename Row>
const Row* FindRowNamed(std::span<const Row> rows, std::string_view name) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

// True when the calculation (0 for all criteria, or a type 1 to 5) is among the readers.
template <typename Row>
bool RowIsReadBy(const Row& row, int calculation) {
    constexpr int LastType = 5;
    return calculation >= 0 && calculation <= LastType &&
           (row.readers & ReadByType(calculation)) != 0;
}

}  // namespace rezadiv
