#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string_view>

#include "document/ProjectCsv.h"
#include "document/ProjectJson.h"
#include "document/ProjectXlsx.h"
#include "support/ScratchFolder.h"
#include "support/ZipEntries.h"

namespace rezadiv {
namespace {

namespace fs = std::filesystem;

// Two sizes of cylinder, a row without insulation, and a description that
// needs quoting in a CSV file. The coolant is the hottest the cylinders are
// made for.
Project SmallProject() {
    PipeRow a;
    a.mark = "Т1";
    a.description = "подача; \"котельная\"\nэтаж 2";
    a.lengthM = 12.5;
    a.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 280}};
    PipeRow b;
    b.mark = "Т2";
    b.lengthM = 3.6;
    b.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 280}};
    PipeRow c;
    c.mark = "В1";
    c.lengthM = 4;
    c.inputs.values = {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 20}};
    return Project({"Котельная", "Иванов", "Петров"}, {a, b, c});
}

// Records of a CSV text with ";" and quotes as Excel writes them.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                records.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                records.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.emplace_back(1);
            ++i;
        } else {
            records.back().back() += c;
        }
    }
    records.pop_back();  // after the last line end
    return records;
}

// The CSV file of SmallProject after its byte order mark (its pipes work all
// year, 8760 h: the norms of over 5000 h): the column heads,
// a line per row, an empty line, the heads of the materials, a line per
// cylinder size and the line of sums; lines end in CR LF. The pipes are steel
// on movable supports, K = 1,2 below DN 150: at 280 °C λ(140 °C) = 0,0512,
// α = 29, the norms need 97,2 mm on 108 (q = 96,4 W/m) and 78,4 mm on 57
// (q = 75 W/m).
constexpr std::string_view SmallProjectCsv =
    "№;Марка;Описание;Длина, м;Расчет;Температура воздуха, °C;"
    "Диаметр трубы, мм;Температура теплоносителя, °C;"
    "Влажность воздуха, %;Температура поверхности, °C;"
    "Толщина стенки, мм;Температура воды, °C;"
    "Время без движения воды, ч;Температура грунта, °C;"
    "Теплопроводность грунта, Вт/(м·°C);Глубина оси канала, м;"
    "Высота канала, м;Ширина канала, м;"
    "Температура в подающей трубе, °C;"
    "Температура в обратной трубе, °C;Расположение;Покрытие;"
    "Часов работы в год;Район;Толщина изоляции, мм;"
    "Определяющий критерий;Цилиндр, мм;Проверка;"
    "Количество цилиндров, шт.;Объем изоляции, м³;Сообщения\r\n"
    "1;Т1;\"подача; \"\"котельная\"\"\nэтаж 2\";12,5;по всем критериям;20;108;280;"
    ";;;;;;;;;;;;;;;;97,2;по нормам теплового потока;108×100;"
    "выполняется: K·q = 1,2·78,9 = 94,7 Вт/м (норма 96,4), tпов = 22,8 °C;11;"
    "0,817;\r\n"
    "2;Т2;;3,6;по всем критериям;20;57;280;;;;;;;;;;;;;;;;;78,4;"
    "по нормам теплового потока;57×80;"
    "выполняется: K·q = 1,2·61,8 = 74,2 Вт/м (норма 75,0), tпов = 23,1 °C;3;"
    "0,124;\r\n"
    "3;В1;;4;по всем критериям;20;108;20;;;;;;;;;;;;;;;;;не требуется;"
    "не требуется;изоляция по этим критериям не требуется;;;;\r\n"
    "\r\n"
    "Внутренний диаметр цилиндра, мм;Толщина цилиндра, мм;"
    "Количество, шт.;Объем, м³\r\n"
    "57;80;3;0,124\r\n"
    "108;100;11;0,817\r\n"
    "Итого;;14;0,941\r\n";

TEST(ProjectCsv, ExcelsFormWithTheListThenTheMaterials) {
    const Project project = SmallProject();
    const std::string text = ProjectCsvText(project);
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(std::string_view(text).substr(3), SmallProjectCsv);
    const auto records = SplitCsv(std::string_view(text).substr(3));

    // The heads, three rows, the empty line, the heads, two sizes and the sums.
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[0].size(), 31u);
    EXPECT_EQ(records[0][3], "Длина, м");
    EXPECT_EQ(records[1].size(), 31u);
    EXPECT_EQ(records[1][2], "подача; \"котельная\"\nэтаж 2");
    EXPECT_EQ(records[1][3], "12,5");
    EXPECT_EQ(records[4], std::vector<std::string>{""});
    EXPECT_EQ(records[5][0], "Внутренний диаметр цилиндра, мм");
    EXPECT_EQ(records[6][0], "57");
    EXPECT_EQ(records.back()[0], "Итого");
    EXPECT_EQ(records.back()[2], "14");  // 11 + 3
}

// SmallProject at Moscow.
Project SmallProjectAtMoscow() {
    Project project = SmallProject();
    ProjectHeader header = project.Header();
    header.site = 282;
    project.SetHeader(header);
    return project;
}

// At a building site the file holds the air each criterion took with its
// source, after the inputs; the rows are computed at the site.
TEST(ProjectCsv, AtASiteTheAirOfEachCriterionAfterTheInputs) {
    const std::string text = ProjectCsvText(SmallProjectAtMoscow());
    const auto records = SplitCsv(std::string_view(text).substr(3));
    // The heads, three rows, the empty line, the heads, two sizes and the
    // sums: Т1 needs more than the thickest cylinder.
    ASSERT_EQ(records.size(), 9u);
    const std::vector<std::string> heads(records[0].begin() + 23, records[0].begin() + 28);
    EXPECT_EQ(heads, (std::vector<std::string>{
                         "Район", "Воздух для норм, °C", "Воздух для поверхности, °C",
                         "Воздух против замерзания, °C", "Толщина изоляции, мм"}));
    const std::vector<std::string> first(records[1].begin() + 24, records[1].begin() + 28);
    // At 5,9 °C with K = 1,2 and 96,4 W/m the norms need 106,1 mm on 108.
    EXPECT_EQ(first, (std::vector<std::string>{"5,9 (Москва)", "24,8 (Москва)", "", "106,1"}));
    // Water of 20 °C outdoors is warmer than Moscow's year: the norms apply
    // there, where the 20 °C air of the start value needed nothing; the
    // surface criterion does not. λ(10 °C) = 0,0348, q = 9 W/m, K = 1,2.
    const std::vector<std::string> cold(records[3].begin() + 24, records[3].begin() + 29);
    EXPECT_EQ(cold, (std::vector<std::string>{"5,9 (Москва)", "", "", "26,2",
                                              "по нормам теплового потока"}));
}

class ProjectXlsx : public ::testing::Test {
protected:
    testing::ScratchFolder scratch{"xlsx"};
    const fs::path dir = scratch.Path();
};

bool HasCell(const std::string& sheet, const std::string& cell, const std::string& value) {
    // A number is written as its value; a text would carry t="s".
    return std::regex_search(
        sheet, std::regex("<c r=\"" + cell + "\"( s=\"[0-9]+\")?><v>" + value + "</v>"));
}

TEST_F(ProjectXlsx, ListAndMaterialsWithRealNumbers) {
    const Project project = SmallProject();
    const fs::path path = dir / "list.xlsx";
    ASSERT_EQ(SaveProjectXlsx(project, path.string()), std::nullopt);
    auto zip = test::ReadZipEntries(path.string());
    ASSERT_TRUE(zip.count("xl/worksheets/sheet1.xml"));
    const std::string& workbook = zip["xl/workbook.xml"];
    EXPECT_NE(workbook.find("name=\"Ведомость\""), std::string::npos);
    EXPECT_NE(workbook.find("name=\"Материалы\""), std::string::npos);
    const std::string& strings = zip["xl/sharedStrings.xml"];
    for (const char* text :
         {"Длина, м", "Толщина изоляции, мм", "Объект: Котельная", "Выполнил: Иванов", "Итого"}) {
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    }
    const std::string& list = zip["xl/worksheets/sheet1.xml"];
    EXPECT_TRUE(HasCell(list, "A4", "1"));     // the row number
    EXPECT_TRUE(HasCell(list, "D4", "12.5"));  // the length
    EXPECT_TRUE(HasCell(list, "G5", "57"));    // the diameter given
    EXPECT_TRUE(HasCell(list, "F5", "20"));    // the air given
    EXPECT_TRUE(HasCell(list, "AC5", "3"));    // cylinders of 3.6 m
    // Printed from Excel: A3 landscape, two pages wide, the heads and the
    // number and mark of each row repeated on every page; the heads carry a
    // filter.
    EXPECT_NE(list.find("<pageSetup paperSize=\"8\" fitToWidth=\"2\" fitToHeight=\"0\" "
                        "orientation=\"landscape\"/>"),
              std::string::npos);
    EXPECT_NE(list.find("<autoFilter ref=\"A3:"), std::string::npos);
    EXPECT_NE(workbook.find("<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"0\">"
                            "'Ведомость'!$A:$B,'Ведомость'!$3:$3</definedName>"),
              std::string::npos)
        << workbook;
    // The row of the heads holds three lines: "Коэффициент / дополнительных
    // / потерь" and "Температура / теплоносителя / , °C" in 14 characters.
    EXPECT_NE(list.find("<row r=\"3\" spans=\"1:32\" ht=\"45\" customHeight=\"1\">"),
              std::string::npos)
        << list.substr(list.find("<row r=\"3\""), 60);
    // The file's properties name the list, the object and its designer.
    const std::string& core = zip["docProps/core.xml"];
    EXPECT_NE(core.find("<dc:title>Ведомость тепловой изоляции трубопроводов</dc:title>"),
              std::string::npos)
        << core;
    EXPECT_NE(core.find("<dc:subject>" + project.Header().object + "</dc:subject>"),
              std::string::npos);
    EXPECT_NE(core.find("<dc:creator>" + project.Header().designer + "</dc:creator>"),
              std::string::npos);
    const std::string& materials = zip["xl/worksheets/sheet2.xml"];
    // "Внутренний / диаметр / цилиндра, мм" in 16 characters.
    EXPECT_NE(materials.find("<row r=\"1\" spans=\"1:4\" ht=\"45\" customHeight=\"1\">"),
              std::string::npos);
    EXPECT_TRUE(HasCell(materials, "A2", "57"));
    EXPECT_TRUE(HasCell(materials, "C2", "3"));
    EXPECT_TRUE(HasCell(materials, "A3", "108"));
    EXPECT_TRUE(HasCell(materials, "C3", "11"));
}

// The spreadsheet library prints its numbers with the C library; under the
// decimal-comma locale of our users every value, width and margin of the
// workbook must still carry a point, whatever the process has set.
TEST_F(ProjectXlsx, NumbersKeepTheirPointUnderADecimalCommaLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr)
        << "ru_RU.UTF-8 is not installed (scripts/install-deps.sh generates it)";
    const fs::path path = dir / "ru.xlsx";
    const auto error = SaveProjectXlsx(SmallProject(), path.string());
    const std::string json = ProjectJsonText(SmallProject());
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    std::setlocale(LC_ALL, saved.c_str());

    ASSERT_EQ(error, std::nullopt);
    EXPECT_STREQ(probe, "0,5") << "the writer leaves the locale as it found it";
    EXPECT_NE(json.find("\"length_m\": 12.5"), std::string::npos) << json;
    auto zip = test::ReadZipEntries(path.string());
    const std::regex commaNumber(R"((<v>|=")-?[0-9]+,[0-9])");
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}) {
        const std::string& xml = zip[part];
        ASSERT_FALSE(xml.empty()) << part;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(xml, found, commaNumber)) << part << ": " << found.str();
    }
    EXPECT_TRUE(HasCell(zip["xl/worksheets/sheet1.xml"], "D4", "12.5"));
    EXPECT_NE(zip["xl/worksheets/sheet1.xml"].find("<pageMargins left=\"0.7\""), std::string::npos);
}

// The list names the site and the code's edition under the object, and
// holds the air of each criterion; without a site the line is not there.
TEST_F(ProjectXlsx, AtASiteTheSiteUnderTheObjectAndTheAirOfEachCriterion) {
    const fs::path path = dir / "site.xlsx";
    ASSERT_EQ(SaveProjectXlsx(SmallProjectAtMoscow(), path.string()), std::nullopt);
    auto zip = test::ReadZipEntries(path.string());
    const std::string& strings = zip["xl/sharedStrings.xml"];
    for (const char* text : {"Пункт строительства: Москва (Московская), СП 131.13330.2025",
                             "Воздух для норм, °C", "5,9 (Москва)", "24,8 (Москва)"}) {
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    }
    const std::string& list = zip["xl/worksheets/sheet1.xml"];
    EXPECT_NE(list.find("<c r=\"A2\" t=\"s\""), std::string::npos);
    EXPECT_NE(list.find("<c r=\"Y4\" t=\"s\""), std::string::npos);  // the air of the norms
    // Т2's thickness at the site with K = 1,2 (75 W/m), where the 20 °C air
    // gives 78,4: the exact 86,55 mm, which the damped passes meet within a
    // tenth of a millimetre.
    EXPECT_TRUE(HasCell(list, "AB5", "86\\.[45][0-9]*"));

    const fs::path plain = dir / "plain.xlsx";
    ASSERT_EQ(SaveProjectXlsx(SmallProject(), plain.string()), std::nullopt);
    auto without = test::ReadZipEntries(plain.string());
    EXPECT_EQ(without["xl/sharedStrings.xml"].find("Пункт строительства"), std::string::npos);
    EXPECT_EQ(without["xl/worksheets/sheet1.xml"].find("<c r=\"A2\""), std::string::npos);
}

TEST_F(ProjectXlsx, AFolderInTheWayIsRefusedAndNothingIsLeft) {
    EXPECT_TRUE(SaveProjectXlsx(SmallProject(), dir.string()));
    EXPECT_TRUE(SaveProjectXlsx(SmallProject(), (dir / "no" / "x.xlsx").string()));
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace rezadiv
