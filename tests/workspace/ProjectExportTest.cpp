/*
 * Checks the two exports of a project against one small project of three rows. The CSV text is
 * split back into records and compared with what ColumnHeader and CellText give, then with a few
 * literal values. The workbook is saved to a scratch folder, read as a zip and searched as raw
 * XML, so the checks depend on exact cell addresses and on how attributes are written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/ScratchFolder.h"
#include "support/ZipEntries.h"
#include "workspace/ProjectColumns.h"
#include "workspace/ProjectCsv.h"
#include "workspace/ProjectXlsx.h"

namespace rezadiv {
namespace {

namespace fs = std::filesystem;

// Two sizes of cylinder, a row without insulation, and a description that
// needs quoting in a CSV file.
Project SmallProject() {
    PipeRow a;
    a.mark = "Т1";
    a.description = "подача; \"котельная\"\nэтаж 2";
    a.lengthM = 12.5;
    PipeRow b;
    b.mark = "Т2";
    b.lengthM = 3.6;
    b.inputs.values = {{"diameter", 57}};
    PipeRow c;
    c.mark = "В1";
    c.lengthM = 4;
    c.inputs.values = {{"coolant", 20}};
    return Project({"Котельная", "Иванов", "Петров"}, {a, b, c});
}

// Records of a CSV text with ";" and quotes as Excel writes them.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one and its second half is skipped;
            // separators and line ends there are plain text.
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
            // The new record starts with one empty cell, so a blank line reads as {""}. A lone \n
            // does not end a record.
            records.emplace_back(1);
            ++i;
        } else {
            records.back().back() += c;
        }
    }
    // Were that line end missing, this would drop a real record and the count in the test would
    // fail.
    records.pop_back();  // after the last line end
    return records;
}

TEST(ProjectCsv, ExcelsFormWithTheListThenTheMaterials) {
    const Project project = SmallProject();
    const std::string text = ProjectCsvText(project);
    // The UTF-8 byte order mark, by which Excel knows the encoding. It is asserted first because
    // the split below skips three bytes.
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    const auto records = SplitCsv(std::string_view(text).substr(3));

    const auto columns = ProjectColumns();
    std::vector<std::string> headers;
    for (const ProjectColumn& column : columns) {
        headers.push_back(ColumnHeader(column));
    }
    // Heads, rows, a blank line, the heads of the materials, the totals and their sum: with three
    // rows the blank is record 4 and the first total record 6. ASSERT ends the test here on a
    // wrong count, before the fixed indexes below could run past the end.
    ASSERT_EQ(records.size(), 1 + project.RowCount() + 1 + 1 + project.Totals().size() + 1);
    EXPECT_EQ(records[0], headers);
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        std::vector<std::string> cells;
        for (const ProjectColumn& column : columns) {
            // The expected cells come from CellText, so this loop checks order and quoting; the
            // literals after it check the values themselves.
            cells.push_back(CellText(column, {i, project.Row(i), project.Result(i)}));
        }
        EXPECT_EQ(records[1 + i], cells);
    }
    EXPECT_EQ(records[1][2], "подача; \"котельная\"\nэтаж 2");
    EXPECT_EQ(records[1][3], "12,5");
    EXPECT_EQ(records[4], std::vector<std::string>{""});
    EXPECT_EQ(records[5][0], "Внутренний диаметр цилиндра, мм");
    EXPECT_EQ(records[6][0], "57");
    EXPECT_EQ(records.back()[0], "Итого");
    // The third row needs no cylinders, so the sum takes only the first two.
    EXPECT_EQ(records.back()[2],
              std::to_string(*project.Result(0).cylinders + *project.Result(1).cylinders));
}

// Members are initialised in the order declared, so scratch must stay above dir, which reads its
// path.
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
    // A sheet holds a shared text only as an index, so the words are sought in the shared strings.
    for (const char* text :
         {"Длина, м", "Толщина изоляции, мм", "Объект: Котельная", "Выполнил: Иванов", "Итого"}) {
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    }
    // The heads stand in row 3, so project row i is sheet row 4 + i: row 5 is the second pipe, of
    // 57 mm and 3.6 m.
    const std::string& list = zip["xl/worksheets/sheet1.xml"];
    EXPECT_TRUE(HasCell(list, "A4", "1"));     // the row number
    EXPECT_TRUE(HasCell(list, "D4", "12.5"));  // the length
    EXPECT_TRUE(HasCell(list, "G5", "57"));    // the diameter given
    // By all criteria the air not given is no start value, but blank.
    EXPECT_EQ(list.find("<c r=\"F5\""), std::string::npos);
    EXPECT_TRUE(HasCell(list, "AC5", "3"));  // cylinders of 3.6 m
    // Printed from Excel: A4 landscape, one page wide, the heads repeated;
    // the heads carry a filter.
    EXPECT_NE(list.find("<pageSetup paperSize=\"9\""), std::string::npos);
    EXPECT_NE(list.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(list.find("fitToHeight=\"0\""), std::string::npos);
    EXPECT_NE(list.find("<autoFilter ref=\"A3:"), std::string::npos);
    EXPECT_NE(workbook.find("_xlnm.Print_Titles"), std::string::npos);
    // The file's properties name the list, the object and its designer.
    const std::string& core = zip["docProps/core.xml"];
    EXPECT_NE(core.find("<dc:title>Ведомость тепловой изоляции трубопроводов</dc:title>"),
              std::string::npos)
        << core;
    EXPECT_NE(core.find("<dc:subject>" + project.Header().object + "</dc:subject>"),
              std::string::npos);
    EXPECT_NE(core.find("<dc:creator>" + project.Header().designer + "</dc:creator>"),
              std::string::npos);
    // Here the totals start in row 2 and go by diameter: 57 mm comes before 108 though its pipe is
    // second in the list.
    const std::string& materials = zip["xl/worksheets/sheet2.xml"];
    EXPECT_TRUE(HasCell(materials, "A2", "57"));
    EXPECT_TRUE(HasCell(materials, "C2", "3"));
    EXPECT_TRUE(HasCell(materials, "A3", "108"));
    EXPECT_TRUE(HasCell(materials, "C3", "11"));
}

TEST_F(ProjectXlsx, AFolderInTheWayIsRefusedAndNothingIsLeft) {
    // A returned value means failure: first the target is itself a folder, then its parent folder
    // does not exist.
    EXPECT_TRUE(SaveProjectXlsx(SmallProject(), dir.string()));
    EXPECT_TRUE(SaveProjectXlsx(SmallProject(), (dir / "no" / "x.xlsx").string()));
    // This also covers a partly written file and the folder "no", which must not be created.
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace rezadiv
