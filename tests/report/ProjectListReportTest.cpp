#include "report/ProjectListReport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>

#include "PdfReader.h"
#include "support/SampleProject.h"

namespace rezadiv {
namespace {

using testing::HasLineWith;
using testing::JoinedText;
using testing::LinesOf;
using testing::PdfWord;
using testing::ReadPdfPages;
using testing::ReadPdfWords;
using testing::SampleProject;

const QDate PrintDate(2026, 3, 14);

class ProjectListPdfTest : public ::testing::Test {
protected:
    // Writes the list and reads it back.
    std::vector<PdfWord> Printed(const Project& project) {
        EXPECT_EQ(WriteProjectListPdf(project, path, PrintDate), std::nullopt);
        pages = ReadPdfPages(path);
        return ReadPdfWords(path);
    }

    QTemporaryDir dir;
    QString path = dir.filePath("list.pdf");
    testing::PdfPages pages;
};

struct ListCase {
    const char* name;
    std::size_t rows;
    int minPages;
    int maxPages;
    const char* sum;  // the line of sums of the materials
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectListSheetsTest : public ProjectListPdfTest,
                              public ::testing::WithParamInterface<ListCase> {};

// Every sheet is A4 landscape and carries the object, the date and its number.
TEST_P(ProjectListSheetsTest, EverySheetHasTheHeader) {
    const auto& c = GetParam();
    const Project project = SampleProject(c.rows);
    const auto words = Printed(project);
    EXPECT_GE(pages.count, c.minPages);
    EXPECT_LE(pages.count, c.maxPages);
    EXPECT_NEAR(pages.width, 297.0, 0.5);
    EXPECT_NEAR(pages.height, 210.0, 0.5);
    for (int p = 0; p < pages.count; ++p) {
        const QStringList lines = LinesOf(words, p);
        ASSERT_GE(lines.size(), 2) << p;
        EXPECT_EQ(lines[0], QString("Ведомость тепловой изоляции трубопроводов Лист %1 из %2")
                                .arg(p + 1)
                                .arg(pages.count));
        EXPECT_EQ(lines[1], "Объект: Котельная № 2, тепловые сети Дата: 14.03.2026");
    }
    // Nothing stands outside the margins of 10 mm.
    for (const PdfWord& w : words) {
        EXPECT_GE(w.left, 9.5) << w.text.toStdString();
        EXPECT_GE(w.top, 9.5) << w.text.toStdString();
        EXPECT_LE(w.right, 287.5) << w.text.toStdString();
        EXPECT_LE(w.bottom, 200.5) << w.text.toStdString();
    }
}

// Each pipe once, in the order of the list, on sheets whose table starts
// with the column heads.
TEST_P(ProjectListSheetsTest, EveryRowOnceInOrderUnderTheColumnHeads) {
    const auto& c = GetParam();
    const auto words = Printed(SampleProject(c.rows));
    std::vector<int> marks;
    std::vector<int> pagesWithRows;
    for (const PdfWord& w : words) {
        if (w.text.startsWith("Т-")) {
            marks.push_back(w.text.mid(2).toInt());
            if (pagesWithRows.empty() || pagesWithRows.back() != w.page) {
                pagesWithRows.push_back(w.page);
            }
        }
    }
    std::vector<int> expected(c.rows);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(marks, expected);
    for (int p : pagesWithRows) {
        const QStringList lines = LinesOf(words, p);
        ASSERT_GE(lines.size(), 3) << p;
        EXPECT_TRUE(lines[2].startsWith("№ Марка Описание Длина, Расчет Исходные данные"))
            << lines[2].toStdString();
    }
}

// The words of a sheet above its title block, which stands 40 mm high on
// the first sheet and 15 mm on the others, on the bottom margin of 10 mm.
std::vector<PdfWord> AboveTitleBlock(const std::vector<PdfWord>& words, int page) {
    const double top = 200.0 - (page == 0 ? 40.0 : 15.0);
    return testing::WordsIn(testing::OnPage(words, page), 0, 0, 297, top);
}

// The materials and the names close the list, on its last sheet only.
TEST_P(ProjectListSheetsTest, MaterialsAndNamesCloseTheList) {
    const auto& c = GetParam();
    const auto words = Printed(SampleProject(c.rows));
    const QStringList last = LinesOf(AboveTitleBlock(words, pages.count - 1), pages.count - 1);
    EXPECT_TRUE(last.contains("Цилиндры по типоразмерам на весь объект"));
    EXPECT_TRUE(last.contains(QString::fromUtf8(c.sum))) << last.join('\n').toStdString();
    EXPECT_EQ(last.mid(last.size() - 2),
              QStringList({"Выполнил: Иванов И. И.", "Проверил: Петров П. П."}));
    for (int p = 0; p + 1 < pages.count; ++p) {
        EXPECT_FALSE(HasLineWith(LinesOf(words, p), "Выполнил:")) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ProjectListSheetsTest,
                         ::testing::Values(ListCase{"NoPipes", 0, 1, 1, "Итого 0 0,000"},
                                           ListCase{"AFewPipes", 5, 1, 2, "Итого 39 0,641"},
                                           ListCase{"SixtyPipes", 60, 2, 12, "Итого 472 10,656"}),
                         [](const auto& info) { return info.param.name; });

// The first sheet's foot holds the full title block at its bottom right
// corner, every other sheet's the short form with its own number; nothing
// of the list runs into either.
TEST_F(ProjectListPdfTest, TheTitleBlockStandsInFullFirstAndShortAfter) {
    Project project = SampleProject(60);
    ProjectHeader header = project.Header();
    header.organisation = "ООО «Теплопроект»";
    header.designation = "2027-015-ТС";
    header.stage = "Р";
    header.designerDate = "11.01.2027";
    header.approver = "Кузнецов В. Н.";
    project.SetHeader(header);
    const auto words = Printed(project);
    ASSERT_GE(pages.count, 2);
    // The block's 185 mm end at the right margin, 287 mm from the left edge.
    const auto block = [&](int page, double height) {
        QStringList texts;
        for (const PdfWord& w :
             testing::WordsIn(testing::OnPage(words, page), 101.5, 200 - height, 287.5, 200.5)) {
            texts << w.text;
        }
        return texts;
    };
    const QStringList first = block(0, 40);
    for (const char* word : {"«Теплопроект»", "2027-015-ТС", "Р", "Разраб.", "Иванов", "11.01.2027",
                             "Пров.", "Петров", "Утв.", "Кузнецов", "Ведомость", "Котельная",
                             "Стадия", "Листов"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(word))) << std::string(word);
    }
    EXPECT_TRUE(first.contains(QString::number(pages.count)));
    for (int p = 1; p < pages.count; ++p) {
        QStringList other = block(p, 15);
        other.sort();
        QStringList expected{"2027-015-ТС", "Дата", "Изм.", "Кол.уч.", "Лист", "Лист",
                             "Подп.", "док.", "№", QString::number(p + 1)};
        expected.sort();
        EXPECT_EQ(other, expected) << p;
        // Above the short block, clear of it by its gap of 3 mm.
        for (const PdfWord& w : AboveTitleBlock(words, p)) {
            EXPECT_LE(w.bottom, 182.5) << w.text.toStdString();
        }
    }
    for (const PdfWord& w : AboveTitleBlock(words, 0)) {
        EXPECT_LE(w.bottom, 157.5) << w.text.toStdString();
    }
}

// The sample list at Moscow.
Project SampleAtMoscow(std::size_t rows) {
    Project project = SampleProject(rows);
    ProjectHeader header = project.Header();
    header.site = 282;
    project.SetHeader(header);
    return project;
}

// At a building site every sheet names it, with the code's edition, under
// the object; the table starts below it, and all still stands within the
// margins.
TEST_F(ProjectListPdfTest, AtASiteEverySheetNamesItUnderTheObject) {
    const auto words = Printed(SampleAtMoscow(60));
    EXPECT_GE(pages.count, 2);
    for (int p = 0; p < pages.count; ++p) {
        const QStringList lines = LinesOf(words, p);
        ASSERT_GE(lines.size(), 4) << p;
        EXPECT_EQ(lines[1], "Объект: Котельная № 2, тепловые сети Дата: 14.03.2026");
        EXPECT_EQ(lines[2], "Пункт строительства: Москва (Московская), СП 131.13330.2025");
        if (p + 1 < pages.count) {
            EXPECT_TRUE(lines[3].startsWith("№ Марка Описание Длина, Расчет Исходные данные"))
                << lines[3].toStdString();
        }
    }
    for (const PdfWord& w : words) {
        EXPECT_LE(w.bottom, 200.5) << w.text.toStdString();
    }
}

// A name longer than the sheet's width, at a site, on sixty pipes.
const char* const LongObject =
    "Котельная № 2, тепловые сети микрорайона «Северный», участок от тепловой камеры "
    "ТК-14 до ТК-27 по улице Строителей, подземная прокладка в непроходных каналах "
    "и надземная на низких опорах вдоль ограды";

Project NamedSampleAtMoscow(const std::string& object) {
    Project project = SampleAtMoscow(60);
    ProjectHeader header = project.Header();
    header.object = object;
    project.SetHeader(header);
    return project;
}

// The lines of a sheet from the object's first to the site's, and the site's.
struct ObjectLines {
    QStringList object;
    int siteLine = -1;
};

ObjectLines ObjectLinesOf(const QStringList& lines) {
    ObjectLines found;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith("Пункт строительства:")) {
            found.siteLine = i;
            break;
        }
        found.object << lines[i];
    }
    return found;
}

struct ObjectCase {
    const char* name;
    int copies;  // of the long name, one after another
    int lines;   // the object takes on every sheet
    bool whole;  // or cut with "…" on its last line
};

class LongObjectTest : public ProjectListPdfTest,
                       public ::testing::WithParamInterface<ObjectCase> {};

// A long name wraps on every sheet, under the title and left of the date,
// pushing the site and the table down; one past three lines is cut there so
// that the sheet keeps its room for the rows.
TEST_P(LongObjectTest, TheObjectWrapsOnEverySheet) {
    const ObjectCase& c = GetParam();
    QStringList copies;
    for (int i = 0; i < c.copies; ++i) {
        copies << LongObject;
    }
    const QString name = copies.join(' ');
    const auto words = Printed(NamedSampleAtMoscow(name.toStdString()));
    EXPECT_GE(pages.count, 2);
    for (int p = 0; p < pages.count; ++p) {
        const QStringList lines = LinesOf(words, p);
        const ObjectLines object = ObjectLinesOf(lines);
        ASSERT_EQ(object.object.size(), c.lines) << p << lines.join('\n').toStdString();
        EXPECT_TRUE(object.object[0].endsWith(" Дата: 14.03.2026")) << p;
        QString printed = object.object.join(' ');
        printed.remove(" Дата: 14.03.2026");
        if (c.whole) {
            EXPECT_EQ(printed, "Объект: " + name) << p;
        } else {
            EXPECT_TRUE(printed.endsWith(QChar(0x2026))) << printed.toStdString();
            printed.chop(1);
            EXPECT_TRUE(("Объект: " + name).startsWith(printed.trimmed())) << p;
        }
        if (p + 1 < pages.count) {
            ASSERT_LT(object.siteLine + 1, lines.size()) << p;
            EXPECT_TRUE(lines[object.siteLine + 1].startsWith("№ Марка Описание Длина"))
                << lines[object.siteLine + 1].toStdString();
        }
    }
    for (const PdfWord& w : words) {
        EXPECT_LE(w.bottom, 200.5) << w.text.toStdString();
        EXPECT_LE(w.right, 287.5) << w.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LongObjectTest,
                         ::testing::Values(ObjectCase{"TwoLines", 1, 2, true},
                                           ObjectCase{"CutAtThreeLines", 3, 3, false}),
                         [](const auto& info) { return info.param.name; });

// The materials of fourteen sample pipes: size, count and cubic metres; the
// pipe by all criteria works all year, 8760 h, and takes 108×60 by the
// norms of over 5000 h.
const QStringList FourteenPipesMaterials{
    "57×40 16 0,210",  "76×50 18 0,390",  "89×20 20 0,152",  "108×60 11 0,386",
    "159×20 13 0,165", "219×40 22 0,794", "Итого 100 2,097",
};

TEST_F(ProjectListPdfTest, EachCylinderSizeWithItsCountAndVolume) {
    const auto words = Printed(SampleProject(14));
    const QStringList lines = LinesOf(words, pages.count - 1);
    for (const QString& line : FourteenPipesMaterials) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }
}

// A channel of at most 5000 h a year whose loss holds while the cylinders
// do not fit it.
Project NarrowAndLowChannel() {
    PipeRow channel;
    channel.mark = "К1";
    channel.lengthM = 12;
    channel.calculation = Calculation::Channel;
    // At K = 1, as the figures were worked out.
    channel.inputs.values = {
        {InputId::Diameter, 108}, {InputId::Ground, 5},   {InputId::GroundConductivity, 1.8},
        {InputId::Depth, 2},      {InputId::Height, 0.3}, {InputId::Width, 0.5},
        {InputId::Supply, 65},    {InputId::Return, 50}, {InputId::LossK, 1}};
    channel.inputs.over5000Hours = false;
    return Project({"Котельная", "", ""}, {channel});
}

struct RowTextCase {
    const char* name;
    Project (*project)();
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

void PrintTo(const RowTextCase& c, std::ostream* os) {
    *os << c.name;
}

class RowTextTest : public ProjectListPdfTest, public ::testing::WithParamInterface<RowTextCase> {};

TEST_P(RowTextTest, PrintsWhatEachRowSays) {
    const auto& c = GetParam();
    const QString text = JoinedText(Printed(c.project()));
    for (const char* words : c.present) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
    }
    for (const char* words : c.absent) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << words << "\n"
                                                              << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RowTextTest,
    ::testing::Values(
        // Every input the row's calculation reads, with its value and unit, and
        // nothing it left out.
        RowTextCase{"InputsOfEachRowWithTheirValues",
                    [] { return SampleProject(5); },
                    {"Температура воздуха: -20 °C", "Время без движения воды: 20 ч",
                     "Расположение: в помещении"},
                    {"воды: ч"}},
        // Without a site, and no air given for a criterion, the list is as it
        // was before there were sites.
        RowTextCase{"WithoutASiteNoAirOfACriterion",
                    [] { return SampleProject(5); },
                    {},
                    {"Пункт строительства", "Воздух для"}},
        // Among the inputs, the air each criterion took and where from.
        RowTextCase{"AtASiteTheAirOfEachCriterionWithItsSource",
                    [] { return SampleAtMoscow(5); },
                    {"Воздух для норм: 5,9 °C (Москва); Воздух для поверхности: 24,8 °C (Москва)",
                     "Воздух против замерзания: −20 °C (задано)"},
                    {}},
        RowTextCase{"StoppedRowShowsItsMessage",
                    [] { return SampleProject(7); },
                    {"При заданных условиях тепловые потери исключены"},
                    {}},
        // The check says both, and the messages stand apart from it under their
        // own word.
        RowTextCase{"TheCheckAndTheMessagesOfAChannelStandApart",
                    NarrowAndLowChannel,
                    {"потери в норме, в канал не входит: q1 + q2 = 37,2 Вт/м (норма 39,0), канал "
                     "узок и низок Сообщения: Ширина канала недостаточна; Высота канала "
                     "недостаточна"},
                    {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProjectListPdfTest, FileThatCannotBeWrittenIsReportedAndNotLeftBehind) {
    const QString missing = dir.filePath("missing/list.pdf");
    const auto error = WriteProjectListPdf(SampleProject(3), missing, PrintDate);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem, WriteProblem::NoFolder);
    EXPECT_EQ(QString::fromStdString(error->path.string()), dir.filePath("missing"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace rezadiv
