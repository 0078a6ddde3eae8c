// A block of cells pasted into the list: read as typed into each cell, rows
// added below the last, and nothing applied when one cell is refused.
#include "document/PasteBlock.h"

#include <gtest/gtest.h>

#include "ListRows.h"

namespace rezadiv {
namespace {

using testing::ChannelPipe;
using testing::OutdoorPipe;

// The three overloads let a case name a column by its kind, by a value or by an option. A case
// keeps only the address, so the column referred to has to outlive the case.
const ProjectColumn* Of(ColumnKind kind) {
    return &ColumnOf(kind);
}
const ProjectColumn* Of(InputId input) {
    return InputColumn(input);
}
const ProjectColumn* Of(OptionId option) {
    return InputColumn(option);
}

// Each row goes in at the current row count, that is, at the end, so the list keeps the order of
// the arguments and row 0 is the first of them.
Project ListOf(std::initializer_list<PipeRow> rows) {
    Project project;
    for (const PipeRow& row : rows) {
        project.Insert(project.RowCount(), row);
    }
    return project;
}

// Rows are counted from zero here but from one in the error texts: a bad cell in row 1 is reported
// as "Строка 2". A first row of 2 is just past the two-row list, so the whole block is added rows.
struct PasteCase {
    const char* name;
    std::size_t firstRow;
    std::vector<const ProjectColumn*> columns;
    SheetRows block;
    const char* error;  // empty when the block is taken
    // The rows of the two-row list (OutdoorPipe, ChannelPipe) the block edits
    // and the rows it adds, as they come out.
    std::vector<std::pair<std::size_t, PipeRow>> edited;
    std::vector<PipeRow> added;
};

// GoogleTest finds this overload by its name and prints the case with it; otherwise it would dump
// the bytes of the struct.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the row by value and changes only these two fields, so a comparison with it also proves
// that the paste left the inputs alone.
PipeRow Marked(PipeRow row, const char* mark, double length) {
    row.mark = mark;
    row.lengthM = length;
    return row;
}

// The calculation stays at its default, which is what the pasted "по всем критериям" has to give.
// The second line of that block is all empty cells and adds no row.
PipeRow NewPipe() {
    PipeRow row;
    row.mark = "Н1";
    row.lengthM = 4;
    row.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 90}};
    row.inputs.indoors = true;
    return row;
}

// The channel's own inputs stay on the row although the calculation changes; only the air is new.
// The pasted "1" is the calculation's number in the list.
PipeRow ChannelAsNorms() {
    PipeRow row = ChannelPipe();
    row.calculation = Calculation::NormFlux;
    row.inputs.values[InputId::Air] = 20;
    return row;
}

// An emptied choice becomes unset, not false, and the region and the other values stay as they
// were.
PipeRow OutdoorOverTwoCells() {
    PipeRow row = OutdoorPipe();
    row.inputs.values[InputId::Air] = -12.5;
    row.inputs.metalCover = std::nullopt;
    return row;
}

class PasteBlockTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteBlockTest, EditsAndAddsRowsOrRefusesTheWholeBlock) {
    const auto& c = GetParam();
    // The list is const: PasteBlock returns the edited and added rows and leaves the project
    // unchanged.
    const Project project = ListOf({OutdoorPipe(), ChannelPipe()});
    const PastedRows pasted = PasteBlock(project, c.firstRow, c.columns, c.block);
    EXPECT_EQ(pasted.error, c.error);
    // Compared for refused blocks too, where both lists have to be empty. In the case with "сто",
    // the good "108" of the row above is dropped along with it.
    EXPECT_EQ(pasted.edited, c.edited);
    EXPECT_EQ(pasted.added, c.added);
}

// A block may start inside the list and run past its end: from row 1, the first line edits the
// second pipe and the next one would be added as the third, which is why that error says "Строка
// 3".
INSTANTIATE_TEST_SUITE_P(
    Blocks, PasteBlockTest,
    ::testing::Values(
        PasteCase{"TwoRowsOfTwoCells",
                  0,
                  {Of(ColumnKind::Mark), Of(ColumnKind::Length)},
                  {{"Т9", "7,5"}, {"К9", "3"}},
                  "",
                  {{0, Marked(OutdoorPipe(), "Т9", 7.5)}, {1, Marked(ChannelPipe(), "К9", 3)}},
                  {}},
        // The air by the decimal comma, the cover given back to its start value.
        PasteCase{"NumbersAndAnEmptiedChoice",
                  0,
                  {Of(InputId::Air), Of(OptionId::Cover)},
                  {{"-12,5", ""}},
                  "",
                  {{0, OutdoorOverTwoCells()}},
                  {}},
        PasteCase{"BelowTheLastRowAddsRows",
                  2,
                  {Of(ColumnKind::Mark), Of(ColumnKind::Length), Of(ColumnKind::Calculation),
                   Of(InputId::Air), Of(InputId::Diameter), Of(InputId::Coolant),
                   Of(OptionId::Location)},
                  {{"Н1", "4", "по всем критериям", "20", "57", "90", "в помещении"}, {"", "", "", "",
                                                                              "", "", ""}},
                  "",
                  {},
                  {NewPipe()}},
        // The number, the thickness and the other results are worked out anew.
        PasteCase{"ComputedCellsPassedOver",
                  1,
                  {Of(ColumnKind::RowNumber), Of(ColumnKind::Mark), Of(ColumnKind::Thickness)},
                  {{"99", "К9", "12,3"}},
                  "",
                  {{1, Marked(ChannelPipe(), "К9", 3.6)}},
                  {}},
        // The channel reads no air: the calculation goes in first.
        PasteCase{"CalculationBeforeTheCellsItReads",
                  1,
                  {Of(InputId::Air), Of(ColumnKind::Calculation)},
                  {{"20", "1"}},
                  "",
                  {{1, ChannelAsNorms()}},
                  {}},
        PasteCase{"BadCellNamesRowAndColumn",
                  0,
                  {Of(ColumnKind::Mark), Of(ColumnKind::Length)},
                  {{"Т9", "7,5"}, {"К9", "-1"}},
                  "Строка 2, «Длина, м»: нужна длина в метрах от 0 до 1000000",
                  {},
                  {}},
        PasteCase{"BadCellOfAnAddedRow",
                  1,
                  {Of(InputId::Diameter)},
                  {{"108"}, {"сто"}},
                  "Строка 3, «Диаметр трубы, мм»: нужно число",
                  {},
                  {}},
        PasteCase{"WiderThanTheList",
                  0,
                  {Of(ColumnKind::Messages)},
                  {{"", "лишнее"}},
                  "Строка 1: блок шире ведомости, ячейка «лишнее» за последним столбцом",
                  {},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rezadiv
