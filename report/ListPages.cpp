#include "report/ListPages.h"

namespace rezadiv {

namespace {

// Heights are sums of measured text lines; a block that fits to within a
// thousandth of a millimetre fits.
constexpr double Slack = 1e-3;

double HeadingOf(const FlowBlock& block, std::span<const double> headings) {
    return block.section < headings.size() ? headings[block.section] : 0.0;
}

// The height of the blocks from `first` through the first one not kept with
// its next, as they stand at the top of a page.
double RunHeight(std::span<const FlowBlock> blocks, std::span<const double> headings,
                 std::size_t first) {
    double height = HeadingOf(blocks[first], headings) + blocks[first].height;
    for (std::size_t i = first + 1; i < blocks.size() && blocks[i - 1].keepWithNext; ++i) {
        const bool opens = blocks[i].section != blocks[i - 1].section;
        height += blocks[i].height + (opens ? HeadingOf(blocks[i], headings) : 0.0);
    }
    return height;
}

// True when the blocks kept together from `i` on do not fit the `room` left
// on the page but would fit an empty page, so they start the next one.
bool RunMovesOn(std::span<const FlowBlock> blocks, std::span<const double> headings, std::size_t i,
                bool sameSection, double room, double bodyHeight) {
    const bool opensRun = blocks[i].keepWithNext && (i == 0 || !blocks[i - 1].keepWithNext);
    if (!opensRun) {
        return false;
    }
    const double run = RunHeight(blocks, headings, i);
    // Under its part's heading already on the page, the run needs no heading.
    const double here = run - (sameSection ? HeadingOf(blocks[i], headings) : 0.0);
    return here > room + Slack && run <= bodyHeight + Slack;
}

}  // namespace

std::vector<PageSpan> SplitIntoPages(std::span<const FlowBlock> blocks,
                                     std::span<const double> headings, double otherBodyHeight,
                                     std::optional<double> firstBodyHeight) {
    std::vector<PageSpan> pages{PageSpan{}};
    double bodyHeight = firstBodyHeight.value_or(otherBodyHeight);
    double used = 0.0;
    bool sectionOpen = false;  // the heading of the last block's part stands on this page
    std::size_t section = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const FlowBlock& block = blocks[i];
        const bool sameSection = sectionOpen && block.section == section;
        const double heading = HeadingOf(block, headings);
        double needed = block.height + (sameSection ? 0.0 : heading);
        PageSpan* page = &pages.back();
        const bool runMoves =
            RunMovesOn(blocks, headings, i, sameSection, bodyHeight - used, otherBodyHeight);
        if (page->count > 0 && (runMoves || used + needed > bodyHeight + Slack)) {
            pages.push_back(PageSpan{i, 0});
            page = &pages.back();
            bodyHeight = otherBodyHeight;
            used = 0.0;
            needed = block.height + heading;
        }
        used += needed;
        ++page->count;
        sectionOpen = true;
        section = block.section;
    }
    return pages;
}

}  // namespace rezadiv
