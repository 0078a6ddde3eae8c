#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "report/ListPages.h"

namespace rezadiv {

// Found by argument-dependent lookup, so it stands in the namespace of PageSpan.
void PrintTo(const PageSpan& p, std::ostream* os) {
    *os << "{" << p.first << ", " << p.count << "}";
}

namespace {

constexpr std::size_t Table = 0;
constexpr std::size_t Summary = 1;
constexpr std::size_t Closing = 2;

struct SplitCase {
    const char* name;
    std::vector<FlowBlock> blocks;
    std::vector<double> headings;
    double body;
    std::vector<PageSpan> pages;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitIntoPagesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntoPagesTest, FillsEachPageBeforeTheNext) {
    const auto& c = GetParam();
    EXPECT_EQ(SplitIntoPages(c.blocks, c.headings, c.body), c.pages);
}

std::vector<FlowBlock> Rows(int count, double height, std::size_t section = Table) {
    return std::vector<FlowBlock>(static_cast<std::size_t>(count), FlowBlock{height, section});
}

// Blocks that each stand on the page of the block after them.
std::vector<FlowBlock> Kept(int count, double height, std::size_t section) {
    return std::vector<FlowBlock>(static_cast<std::size_t>(count),
                                  FlowBlock{height, section, true});
}

std::vector<FlowBlock> Join(std::vector<FlowBlock> a, const std::vector<FlowBlock>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SplitIntoPagesTest,
    ::testing::Values(
        SplitCase{"NoPipesStillOnePage", {}, {10}, 100, {{0, 0}}},
        SplitCase{"AllOnOnePage", Rows(9, 10), {10}, 100, {{0, 9}}},
        // The heading takes the place of one row on every page.
        SplitCase{"HeadingRepeatsOnEveryPage", Rows(25, 10), {10}, 100, {{0, 9}, {9, 9}, {18, 7}}},
        SplitCase{"ExactFitStaysOnThePage", Rows(4, 22.5), {10}, 100, {{0, 4}}},
        SplitCase{"AHairOverMovesOn", Rows(4, 22.51), {10}, 100, {{0, 3}, {3, 1}}},
        SplitCase{"MeasuringNoiseFits", Rows(4, 22.5 + 1e-6), {10}, 100, {{0, 4}}},
        // A summary whose heading fits but whose first line does not starts
        // on the next page with its heading.
        SplitCase{"HeadingTravelsWithItsFirstLine",
                  Join(Rows(8, 10), Rows(2, 5, Summary)),
                  {10, 8},
                  100,
                  {{0, 8}, {8, 2}}},
        SplitCase{"PartsShareAPage",
                  Join(Join(Rows(3, 10), Rows(2, 5, Summary)), Rows(1, 20, Closing)),
                  {10, 8, 0},
                  100,
                  {{0, 6}}},
        SplitCase{"ClosingLinesStayWhole",
                  Join(Rows(8, 10), Rows(1, 25, Closing)),
                  {10, 0, 0},
                  100,
                  {{0, 8}, {8, 1}}},
        SplitCase{"TooTallBlockGetsItsOwnPage",
                  {{10, Table}, {150, Table}, {10, Table}},
                  {10},
                  100,
                  {{0, 1}, {1, 1}, {2, 1}}},
        // Heading and two lines would fit under the table; the whole summary
        // with the closing lines would not, so it starts the next page whole.
        SplitCase{"KeptSummaryMovesWhole",
                  Join(Join(Rows(7, 10), Kept(3, 5, Summary)), Rows(1, 10, Closing)),
                  {10, 8, 0},
                  100,
                  {{0, 7}, {7, 4}}},
        SplitCase{"KeptSummaryThatFitsStays",
                  Join(Join(Rows(5, 10), Kept(3, 5, Summary)), Rows(1, 10, Closing)),
                  {10, 8, 0},
                  100,
                  {{0, 9}}},
        // Longer than a page, the summary fills pages as any part does.
        SplitCase{"KeptRunTallerThanAPageFills",
                  Join(Join(Rows(7, 10), Kept(20, 5, Summary)), Rows(1, 10, Closing)),
                  {10, 8, 0},
                  100,
                  {{0, 9}, {9, 18}, {27, 1}}},
        // A kept run inside a part moves on with its part's heading repeated.
        SplitCase{"KeptRowsInsideAPartMoveTogether",
                  Join(Rows(8, 10), Kept(2, 10, Table)),
                  {10},
                  100,
                  {{0, 8}, {8, 2}}},
        SplitCase{"SectionWithoutHeadingTakesNone", Rows(10, 10, 3), {10}, 100, {{0, 10}}}),
    [](const auto& info) { return info.param.name; });

// Any list: the pages hold every block once and in order, no page is over
// full unless it holds a single block, and no page could have taken the
// first block of the next.
TEST(SplitIntoPagesProperty, PagesAreFullAndContiguousForRandomLists) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> height(0.5, 40.0);
    std::uniform_int_distribution<int> count(0, 300);
    const std::vector<double> headings{12.0, 9.0, 0.0};
    const double body = 170.0;
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<FlowBlock> blocks;
        std::size_t section = 0;
        for (int i = count(random); i > 0; --i) {
            if (section < 2 && random() % 40 == 0) {
                ++section;
            }
            blocks.push_back({height(random), section});
        }
        const auto pages = SplitIntoPages(blocks, headings, body);
        ASSERT_FALSE(pages.empty());
        std::size_t next = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_EQ(pages[p].first, next) << "trial " << trial;
            ASSERT_TRUE(pages[p].count > 0 || blocks.empty());
            double used = 0.0;
            for (std::size_t i = next; i < next + pages[p].count; ++i) {
                const bool opens = i == next || blocks[i].section != blocks[i - 1].section;
                used += blocks[i].height + (opens ? headings[blocks[i].section] : 0.0);
            }
            EXPECT_TRUE(used <= body + 1e-3 || pages[p].count == 1) << "trial " << trial;
            next += pages[p].count;
            if (p + 1 < pages.size()) {
                const FlowBlock& following = blocks[next];
                const bool opens = following.section != blocks[next - 1].section;
                EXPECT_GT(used + following.height + (opens ? headings[following.section] : 0.0),
                          body + 1e-3)
                    << "trial " << trial;
            }
        }
        EXPECT_EQ(next, blocks.size());
    }
}

}  // namespace
}  // namespace rezadiv
