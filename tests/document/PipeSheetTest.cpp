// A sheet of pipes in the tool's batch form read into rows of the list:
// every row checked, every bad row named, none taken when one is bad.
#include "document/PipeSheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchFolder.h"

namespace rezadiv {
namespace {

using testing::ScratchFolder;

// The bytes are a C string and are written up to the first zero byte, so a case cannot hold a
// sheet with zero bytes in it. An empty error means the sheet is taken.
struct SheetCase {
    const char* name;
    const char* bytes;
    std::vector<std::string> marks;  // of the rows read
    const char* error;
};

// Keeps GoogleTest's output to the case name, not the raw bytes of the struct.
void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class PipeSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PipeSheetTest, ReadsEveryRowOrNamesTheBadOnes) {
    const auto& c = GetParam();
    ScratchFolder folder("pipe-sheet");
    const auto path = folder.Path() / "pipes.csv";
    // Binary mode keeps CR LF and the bytes of each encoding as the case gives them. The stream is
    // a temporary, destroyed at the end of this statement, so the file is flushed and closed
    // before it is read.
    std::ofstream(path, std::ios::binary) << c.bytes;
    const PipeSheet sheet = ReadPipeSheet(path.string());
    EXPECT_EQ(sheet.error, c.error);
    std::vector<std::string> marks;
    for (const PipeRow& row : sheet.rows) {
        marks.push_back(row.mark);
    }
    // Checks the count and the order of the rows as well as their marks. A sheet without a mark
    // column gives rows with empty marks, while a refused sheet gives no rows.
    EXPECT_EQ(marks, c.marks);
}

// Rows in the errors are counted from one below the header, so "7,57,5" is row 2. The literal
// "\xD2" is closed before the "1" because a hex escape takes in every hex digit that follows it.
// In the comma-separated batch, "0,8" and "1,2" are quoted so that their decimal commas do not
// split the cells.
INSTANTIATE_TEST_SUITE_P(
    Sheets, PipeSheetTest,
    ::testing::Values(
        // As a Russian Excel saves it: the mark of UTF-8, semicolons, decimal
        // commas, CR LF, an empty row below the table.
        SheetCase{"ExcelSemicolons",
                  "\xEF\xBB\xBFmark;length_m;type;air;diameter;coolant;location\r\n"
                  "Т1;12,5;1;-2,5;57;95;outdoors\r\n"
                  "Т2;3;all;20;108;150;в помещении\r\n"
                  ";;;;;;\r\n",
                  {"Т1", "Т2"},
                  ""},
        // A Russian Excel's plain CSV: Windows-1251, "Т1" in its bytes.
        SheetCase{"Windows1251", "mark;type;air;diameter\r\n\xD2" "1;1;5;57\r\n", {"Т1"}, ""},
        SheetCase{"TheToolsBatchAsItIs",
                  "type,air,diameter,coolant,location,cover,hours,region,height,width\n"
                  "1,5,108,150,outdoors,metal,over-5000,Урал,,\n"
                  "channel,,219,,,,up-to-5000,Дальний Восток,\"0,8\",\"1,2\"\n",
                  {"", ""},
                  ""},
        SheetCase{"EveryBadRowNamed",
                  "type,diameter,air\n"
                  "1,57,5\n"
                  "7,57,5\n"
                  "1,сто,5\n",
                  {},
                  "Строка 2, «Расчет»: нужен расчет из списка\n"
                  "Строка 3, «Диаметр трубы, мм»: нужно число"},
        SheetCase{"RowOfOtherLength", "type,air\n1,5,7\n", {}, "Строка 1: 3 ячеек, в заголовке 2"},
        SheetCase{"UnknownColumn", "type,airr\n1,5\n", {},
                  "в заголовке неизвестный столбец «airr»"},
        SheetCase{"NoType", "air,diameter\n5,57\n", {}, "в заголовке нет столбца «type»"},
        SheetCase{"ColumnTwice", "type,air,air\n1,5,5\n", {}, "столбец «air» в заголовке дважды"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipeSheetFile, ReadsTheValuesAndOptionsAsTheCellsTakeThem) {
    ScratchFolder folder("pipe-sheet");
    const auto path = folder.Path() / "pipes.csv";
    // Tabs separate the cells here, so the decimal commas of 12,5 and -2,5 need no quotes.
    std::ofstream(path, std::ios::binary)
        << "mark\tlength_m\ttype\tair\tdiameter\tcoolant\tlocation\n"
           "Т1\t12,5\tnorm-flux\t-2,5\t57\t95\tindoors\n";
    const PipeSheet sheet = ReadPipeSheet(path.string());
    ASSERT_EQ(sheet.error, "");
    // Has to stop the test on failure, since the row is read by index below.
    ASSERT_EQ(sheet.rows.size(), 1u);
    PipeRow expected;
    expected.mark = "Т1";
    expected.lengthM = 12.5;
    expected.calculation = Calculation::NormFlux;
    expected.inputs.values = {{InputId::Air, -2.5}, {InputId::Diameter, 57}, {InputId::Coolant, 95}};
    expected.inputs.indoors = true;
    // Compares the whole row, so an input set without a cell for it fails as well.
    EXPECT_EQ(sheet.rows[0], expected);
}

// A pipe of the heating period with its hours, in the tool's words.
TEST(PipeSheetFile, ReadsTheSeasonAndItsHours) {
    ScratchFolder folder("pipe-sheet");
    const auto path = folder.Path() / "pipes.csv";
    std::ofstream(path, std::ios::binary)
        << "type,air,diameter,coolant,season,heating-hours\n"
           "1,20,57,95,heating-season,5000\n";
    const PipeSheet sheet = ReadPipeSheet(path.string());
    ASSERT_EQ(sheet.error, "");
    ASSERT_EQ(sheet.rows.size(), 1u);
    // Compared as optionals, so a value that was not read fails the check without being
    // dereferenced. The hours belong to the row itself, the season to its inputs.
    EXPECT_EQ(sheet.rows[0].inputs.heatingSeason, std::optional<bool>(true));
    EXPECT_EQ(sheet.rows[0].heatingHours, std::optional<double>(5000));
}

TEST(PipeSheetFile, MissingFileIsSaidSo) {
    const PipeSheet sheet = ReadPipeSheet("/nonexistent/pipes.csv");
    EXPECT_TRUE(sheet.rows.empty());
    // Only the start of the message is fixed; the reason in the brackets is left open, and the
    // full text is printed on failure.
    EXPECT_TRUE(sheet.error.starts_with("файл не прочитан (")) << sheet.error;
}

}  // namespace
}  // namespace rezadiv
