#include "document/ProjectTotals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rezadiv {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Every line of the summary in a layout, the line of sums last.
Lines TotalTexts(TotalsLayout layout, const std::vector<CylinderTotal>& sizes) {
    ObjectTotals totals;
    totals.sizes = sizes;
    totals.sum = SumOfTotals(sizes);
    return TotalsTexts(totals, layout);
}

std::vector<std::string> Headers(TotalsLayout layout) {
    std::vector<std::string> headers;
    for (const TotalsColumn& column : TotalsColumns(layout)) {
        headers.push_back(ColumnHeader(column));
    }
    return headers;
}

const std::vector<CylinderTotal> TwoSizes{{{57, 40}, 30, 0.43881766}, {{219, 50}, 200, 10.1410004}};

// The window, the printed list and the tool: a size in one text, the count,
// the volume to the litre, then the sums.
TEST(TotalsSummary, EachSizeInOneTextThenTheSums) {
    EXPECT_EQ(Headers(TotalsLayout::Summary),
              (std::vector<std::string>{"Цилиндр (диаметр × толщина), мм", "Количество, шт.",
                                        "Объем, м³"}));
    EXPECT_EQ(
        TotalTexts(TotalsLayout::Summary, TwoSizes),
        (Lines{{"57×40", "30", "0,439"}, {"219×50", "200", "10,141"}, {"Итого", "230", "10,580"}}));
}

// A workbook and a CSV file: the size in two numbers, the sums named in the first.
TEST(TotalsSheet, EachSizeInTwoNumbersThenTheSums) {
    EXPECT_EQ(Headers(TotalsLayout::Sheet),
              (std::vector<std::string>{"Внутренний диаметр цилиндра, мм", "Толщина цилиндра, мм",
                                        "Количество, шт.", "Объем, м³"}));
    EXPECT_EQ(TotalTexts(TotalsLayout::Sheet, TwoSizes), (Lines{{"57", "40", "30", "0,439"},
                                                                {"219", "50", "200", "10,141"},
                                                                {"Итого", "", "230", "10,580"}}));
    const CylinderTotal sum = SumOfTotals(TwoSizes);
    EXPECT_EQ(TotalNumber(TotalsColumnOf(TotalKind::InnerDiameter), sum), std::nullopt);
    EXPECT_EQ(TotalNumber(TotalsColumnOf(TotalKind::Count), sum), 230.0);
    EXPECT_EQ(TotalNumber(TotalsColumnOf(TotalKind::Size), TwoSizes[0]), std::nullopt);
}

TEST(TotalsSummary, AnEmptyListStillHasItsLineOfSums) {
    EXPECT_EQ(TotalTexts(TotalsLayout::Summary, {}), (Lines{{"Итого", "0", "0,000"}}));
}

// The status line under the list: the rows without a result only where there are some.
TEST(TotalsStatus, RowsCylindersAndVolume) {
    struct Case {
        std::size_t rows;
        std::size_t withoutResult;
        const char* expected;
    };
    const Case cases[] = {
        {2, 0, "Строк: 2   Цилиндров: 230 шт.   Объем изоляции: 10,580 м³"},
        {7, 1, "Строк: 7, без результата: 1   Цилиндров: 230 шт.   Объем изоляции: 10,580 м³"},
    };
    for (const Case& c : cases) {
        ObjectTotals totals;
        totals.sizes = TwoSizes;
        totals.sum = SumOfTotals(TwoSizes);
        totals.rows = c.rows;
        totals.rowsWithoutResult = c.withoutResult;
        EXPECT_EQ(TotalsStatusText(totals), c.expected);
    }
    EXPECT_EQ(TotalsStatusText(ObjectTotals{}), "Строк: 0   Цилиндров: 0 шт.   Объем изоляции: 0,000 м³");
}

}  // namespace
}  // namespace rezadiv
