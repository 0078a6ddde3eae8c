/*
 * Builds the workbook plan of a small project and checks the plan's data directly, without writing
 * a spreadsheet file. One fixture of two pipes feeds the tests of the list sheet and of the
 * materials sheet, and an empty project covers the list without rows. Cells are looked up by row
 * and column, both counted from zero, so the expected positions depend on the order and content of
 * the fixture's pipes.
 */
#include "document/WorkbookPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rezadiv {
namespace {

// Two pipes with their lengths, the second without a description.
Project TwoPipes() {
    PipeRow a;
    a.mark = "Т1";
    a.description = "подача";
    a.lengthM = 12.5;
    a.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 280}};
    PipeRow b;
    // This pipe has the smaller diameter but comes second, while the materials test expects 57 in
    // the first row under the head. Swapping the pipes would weaken that check.
    b.mark = "Т2";
    b.lengthM = 3.6;
    b.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 280}};
    return Project({"Котельная", "Иванов", "Петров"}, {a, b});
}

// The sheet stores its cells as a plain sequence, so a position is searched for, and nullptr means
// that no cell stands there. The pointer leads into the sheet, so the plan must outlive it.
const WorkbookCell* CellAt(const WorkbookSheet& sheet, std::uint32_t row, std::uint16_t column) {
    const auto it = std::find_if(sheet.cells.begin(), sheet.cells.end(), [&](const WorkbookCell& c) {
        return c.row == row && c.column == column;
    });
    return it == sheet.cells.end() ? nullptr : &*it;
}

TEST(WorkbookPlan, TheListSheetWithItsHeadsNumbersFilterAndPrintSetup) {
    const WorkbookPlan plan = ProjectWorkbookPlan(TwoPipes());
    // An ASSERT, because the sheet is taken by index right after.
    ASSERT_EQ(plan.sheets.size(), 2u);
    const WorkbookSheet& list = plan.sheets[0];
    EXPECT_EQ(list.name, "Ведомость");
    ASSERT_EQ(list.columns.size(), 32u);

    const WorkbookCell* object = CellAt(list, 0, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::get<std::string>(object->value), "Объект: Котельная");
    EXPECT_EQ(object->look, CellLook::Bold);
    const WorkbookCell* head = CellAt(list, 2, 3);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(std::get<std::string>(head->value), "Длина, м");
    EXPECT_EQ(head->look, CellLook::Head);

    // Figures are numbers, each shown by its column's format.
    const WorkbookCell* length = CellAt(list, 3, 3);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(std::get<double>(length->value), 12.5);
    EXPECT_EQ(list.columns[3].numberFormat, "General");
    // Rows 0 to 2 end with the heads, so row 4 is the second pipe and its number is 2. std::get
    // throws if the cell holds a text, which makes this a check of the type too.
    const WorkbookCell* number = CellAt(list, 4, 0);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(std::get<double>(number->value), 2.0);
    // An empty text is no cell at all.
    EXPECT_EQ(CellAt(list, 4, 2), nullptr);

    EXPECT_EQ(list.frozenRows, 3u);
    ASSERT_EQ(list.heights.size(), 1u);
    EXPECT_EQ(list.heights[0].row, 2u);
    EXPECT_EQ(list.heights[0].points, 45.0);
    ASSERT_TRUE(list.filter);
    // The range starts at the heads' row and ends at the last pipe: 2 + 2 pipes = 4. Column 31 is
    // the last of 32 counted from zero.
    EXPECT_EQ(list.filter->firstRow, 2u);
    EXPECT_EQ(list.filter->lastRow, 4u);
    EXPECT_EQ(list.filter->lastColumn, 31u);
    ASSERT_TRUE(list.print);
    EXPECT_EQ(list.print->paper, 8);
    EXPECT_EQ(list.print->pagesWide, 2);
    EXPECT_EQ(list.print->pagesHigh, 0);
    EXPECT_EQ(list.print->repeatRow, 2u);
    EXPECT_EQ(list.print->repeatColumnsTo, 1u);
}

TEST(WorkbookPlan, TheMaterialsSheetAndTheFilesProperties) {
    const WorkbookPlan plan = ProjectWorkbookPlan(TwoPipes());
    const WorkbookSheet& materials = plan.sheets[1];
    EXPECT_EQ(materials.name, "Материалы");
    EXPECT_EQ(materials.columns.size(), 4u);
    EXPECT_EQ(materials.frozenRows, 1u);
    EXPECT_FALSE(materials.print);
    EXPECT_FALSE(materials.filter);
    const WorkbookCell* diameter = CellAt(materials, 1, 0);
    ASSERT_NE(diameter, nullptr);
    EXPECT_EQ(std::get<double>(diameter->value), 57.0);
    // The total is found by its text rather than by a fixed row. The type is tested first, since
    // std::get would throw on a cell that holds a number.
    const auto sum = std::find_if(materials.cells.begin(), materials.cells.end(), [](const WorkbookCell& c) {
        return std::holds_alternative<std::string>(c.value) && std::get<std::string>(c.value) == "Итого";
    });
    ASSERT_NE(sum, materials.cells.end());
    EXPECT_EQ(sum->look, CellLook::Bold);

    EXPECT_EQ(plan.properties.title, "Ведомость тепловой изоляции трубопроводов");
    EXPECT_EQ(plan.properties.subject, "Котельная");
    EXPECT_EQ(plan.properties.author, "Иванов");
    EXPECT_EQ(plan.properties.comments, "Rezadiv");
}

// Without rows there is nothing to filter.
TEST(WorkbookPlan, AnEmptyListHasNoFilter) {
    EXPECT_FALSE(ProjectWorkbookPlan(Project{}).sheets[0].filter);
}

}  // namespace
}  // namespace rezadiv
