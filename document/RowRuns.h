#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace rezadiv {

// The runs of following places in `places` (ascending), each as the range
// [first, last) of positions in `places`: rows put in or taken out of a list
// a run at a time, so that a block of rows moves the rest of the list once.
std::vector<std::pair<std::size_t, std::size_t>> RowRuns(const std::vector<std::size_t>& places);

}  // namespace rezadiv
