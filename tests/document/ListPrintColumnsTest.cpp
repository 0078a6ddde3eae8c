/*
 * Holds the printed pipe list to its text: the column captions in order, the width of the table,
 * which columns count as numbers, and what a cell says. A case gives a whole project as JSON,
 * which is parsed into a Project. The cell is then made from the row, the project's result for it
 * and the project's file columns, so the expected strings are checked through reading, calculation
 * and printing together.
 */
#include "document/ListPrintColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ProjectJson.h"

namespace rezadiv::listprint {
namespace {

Project ProjectOf(const std::string& json) {
    ProjectFileRead read = ParseProjectJson(json);
    EXPECT_TRUE(read.file) << read.error;
    return Project(std::move(read.file->header), std::move(read.file->rows));
}

// Finds the column by what it prints, so a case does not depend on the column's place. When no
// column prints it, the text returned matches none of the expected ones and the case fails on the
// comparison.
std::string PrintedCell(const Project& project, std::size_t row, Printed what) {
    const ProjectCell cell{row, project.Row(row), project.Result(row)};
    for (const PrintColumn& column : PrintColumns) {
        if (column.what == what) {
            return CellTextOf(column, cell, FileColumns(project));
        }
    }
    return "not printed";
}

TEST(ListPrintColumns, GatherTheListsColumnsIntoTwelveThatFillALandscapeSheet) {
    std::vector<std::string> captions;
    for (const PrintColumn& column : PrintColumns) {
        captions.push_back(Caption(column));
    }
    // Compared as one vector, so a column added, dropped or moved fails here. The indexes used
    // below count from zero in this order.
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "№", "Марка", "Описание", "Длина, м", "Расчет", "Исходные данные",
                            "Толщина изоляции, мм", "Определяющий критерий", "Цилиндр, мм",
                            "Проверка, сообщения", "Количество цилиндров, шт.", "Объем изоляции, м³"}));
    // Compared without a tolerance: widening one column means narrowing others by as much.
    EXPECT_EQ(TableWidth(), 277.0);
    EXPECT_TRUE(IsNumber(PrintColumns[3]));   // the length
    EXPECT_FALSE(IsNumber(PrintColumns[5]));  // the inputs
    EXPECT_FALSE(IsNumber(PrintColumns[9]));  // the notes
}

struct PrintedCellCase {
    const char* name;
    const char* project;
    Printed what;
    const char* text;  // a value keeps its unit on its line: U+00A0
};

class PrintedCellTest : public ::testing::TestWithParam<PrintedCellCase> {};

TEST_P(PrintedCellTest, SaysWhatTheDesktopsPrintedListSays) {
    const PrintedCellCase& c = GetParam();
    EXPECT_EQ(PrintedCell(ProjectOf(c.project), 0, c.what), c.text);
}

// Hours, region and K are not given, yet the inputs print over 5000 hours and the European
// regions, and the check takes K = 1,2. The 31,6 W/m is rounded from the unrounded figures;
// multiplying the printed 1,2 and 26,4 would give 31,68.
constexpr const char* NarrowChannel =
    R"({"format": "rezadiv-project", "version": 2, "object": "К", "pipes": [
        {"mark": "К2", "length_m": 10, "calculation": 5, "values": {"diameter": 108,
         "ground": 5, "ground-conductivity": 1.8, "depth": 2, "height": 0.555, "width": 0.555,
         "supply": 65, "return": 50}}]})";

// The pipe gives no air, so the −23 °C comes from site 282 and is printed with the site's name.
// The wall, the water temperature and the time without flow are missing too, so the notes hold a
// message and no check.
constexpr const char* FreezingAtMoscow =
    R"({"format": "rezadiv-project", "version": 2, "object": "С", "site": 282, "pipes": [
        {"mark": "В1", "length_m": 10, "calculation": 4, "values": {"diameter": 76}}]})";

INSTANTIATE_TEST_SUITE_P(
    Cells, PrintedCellTest,
    ::testing::Values(
        PrintedCellCase{"TheInputsWithTheirUnitsThenTheOptions", NarrowChannel, Printed::Inputs,
                        "Диаметр трубы: 108\u00A0мм; Температура грунта: 5\u00A0°C; "
                        "Теплопроводность грунта: 1,8\u00A0Вт/(м·°C); Глубина оси канала: "
                        "2\u00A0м; Высота канала: 0,555\u00A0м; Ширина канала: 0,555\u00A0м; "
                        "Температура в подающей трубе: 65\u00A0°C; Температура в обратной "
                        "трубе: 50\u00A0°C; Часов работы в год: свыше 5000; Район: "
                        "Европейские районы"},
        PrintedCellCase{"TheCheckThenTheMessagesUnderIt", NarrowChannel, Printed::Notes,
                        "потери в норме, в канал не входит: K·(q1 + q2) = 1,2·26,4 = 31,6 Вт/м "
                        "(норма 34,0), канал узок\nСообщения: Ширина канала недостаточна"},
        PrintedCellCase{"TheSitesAirInOnePiece", FreezingAtMoscow, Printed::Inputs,
                        "Диаметр трубы: 76\u00A0мм; Воздух против замерзания: "
                        "−23\u00A0°C\u00A0(Москва)"},
        PrintedCellCase{"TheMessagesAloneWithoutACheck", FreezingAtMoscow, Printed::Notes,
                        "не задано: толщина стенки, температура воды и время без движения воды"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rezadiv::listprint
