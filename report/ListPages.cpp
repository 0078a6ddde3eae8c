#include "report/ListPages.h"

namespace rezadiv {

namespace {

// Heights are sums of measured text lines; a block that fits to within a
// thousandth of a millimetre fits.
constexpr double Slack = 1e-3;

}  // namespace

std::vector<PageSpan> SplitIntoPages(std::span<const FlowBlock> blocks,
                                     std::span<const double> headings, double bodyHeight) {
    std::vector<PageSpan> pages{PageSpan{}};
    double used = 0.0;
    bool sectionOpen = false;  // the heading of the last block's part stands on this page
    std::size_t section = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const FlowBlock& block = blocks[i];
        const bool sameSection = sectionOpen && block.section == section;
        const double heading = block.section < headings.size() ? headings[block.section] : 0.0;
        double needed = block.height + (sameSection ? 0.0 : heading);
        PageSpan* page = &pages.back();
        if (page->count > 0 && used + needed > bodyHeight + Slack) {
            pages.push_back(PageSpan{i, 0});
            page = &pages.back();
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
