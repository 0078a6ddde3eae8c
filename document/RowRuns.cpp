/*
 * Cuts an ascending list of places into its stretches of consecutive numbers.
 */
#include "document/RowRuns.h"

namespace rezadiv {

std::vector<std::pair<std::size_t, std::size_t>> RowRuns(const std::vector<std::size_t>& places) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t first = 0; first < places.size();) {
        std::size_t last = first + 1;
        // Places {2, 3, 4, 7} give the ranges [0, 3) and [3, 4).
        while (last < places.size() && places[last] == places[last - 1] + 1) {
            ++last;
        }
        runs.emplace_back(first, last);
        first = last;
    }
    return runs;
}

}  // namespace rezadiv
