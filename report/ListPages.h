#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace rezadiv {

// One block of a printed list, in the order of printing: a row of the table,
// a line of the materials summary, the closing lines. Heights in millimetres.
struct FlowBlock {
    double height = 0.0;
    // The part of the list it belongs to, an index into the headings.
    std::size_t section = 0;
    // Stands on the same page as the block after it, where a page can hold
    // them: a short summary and the closing lines are read as one piece.
    bool keepWithNext = false;
};

// The blocks that one page holds: first .. first + count - 1.
struct PageSpan {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const PageSpan&) const = default;
};

// Lays the blocks onto pages whose body is `bodyHeight` high, in order and
// each block whole, filling every page before starting the next. On every
// page the first block of each part stands under that part's heading
// (`headings[section]` high), so a heading travels with its first block and
// a table continued on a new page gets its column heads again. A run of
// blocks kept with their next that does not fit the rest of a page, but would
// fit an empty one, starts a new page whole. A block that cannot fit even an
// empty page gets a page of its own. No blocks make one
// empty page: the list is printed with its header even when it has no pipes.
// The first page's body may be lower (`firstBodyHeight`), its foot holding more.
std::vector<PageSpan> SplitIntoPages(std::span<const FlowBlock> blocks,
                                     std::span<const double> headings, double bodyHeight,
                                     std::optional<double> firstBodyHeight = std::nullopt);

}  // namespace rezadiv
