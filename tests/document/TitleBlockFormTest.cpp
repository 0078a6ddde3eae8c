// The title block's form, which the desktop paints and the page draws from
// the same cells: where the sheet's number and the sheets' count stand.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/TitleBlockForm.h"

namespace rezadiv::title_block {
namespace {

const Cell* Counted(const Form& form, CellCount count) {
    const auto it = std::find_if(form.cells.begin(), form.cells.end(),
                                 [count](const Cell& c) { return c.count == count; });
    return it != form.cells.end() ? &*it : nullptr;
}

struct CountCase {
    int sheet;
    CellCount count;
    double x, y, width, height;
    const char* text;
};

TEST(TitleBlockForm, CountsTheSheetsOnTheFirstAndNumbersTheOthers) {
    ProtocolTitleBlock block;
    block.designation = "2027-015-ТС";
    const CountCase cases[] = {
        {1, CellCount::Sheet, 150, 20, 15, 5, "1"},
        {1, CellCount::Sheets, 165, 20, 20, 5, "7"},
        {2, CellCount::Sheet, 175, 7, 10, 8, "2"},
        {7, CellCount::Sheet, 175, 7, 10, 8, "7"},
    };
    for (const CountCase& c : cases) {
        const Form form = FormOf(block, c.sheet, 7);
        EXPECT_EQ(form.height, c.sheet == 1 ? 40.0 : 15.0);
        const Cell* cell = Counted(form, c.count);
        ASSERT_NE(cell, nullptr) << c.sheet;
        EXPECT_EQ(cell->x, c.x);
        EXPECT_EQ(cell->y, c.y);
        EXPECT_EQ(cell->width, c.width);
        EXPECT_EQ(cell->height, c.height);
        EXPECT_EQ(cell->text, c.text);
    }
    // The short form counts no sheets: it holds no cell of the count.
    EXPECT_EQ(Counted(FormOf(block, 2, 7), CellCount::Sheets), nullptr);
}

}  // namespace
}  // namespace rezadiv::title_block
