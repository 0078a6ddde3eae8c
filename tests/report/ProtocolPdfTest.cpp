// The protocol's PDF read back with poppler: its sheets, the header and the
// footer of each, and the body's texts as a reader finds them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "PdfReader.h"
#include "ProtocolSample.h"
#include "report/ProtocolDocument.h"

namespace rezadiv {
namespace {

using testing::HasLineWith;
using testing::JoinedText;
using testing::LinesOf;
using testing::PdfWord;
using testing::ReadPdfWords;
using testing::WordsIn;

// Millimetres from the sheet's top: the header's line stands in the band
// under the top margin, the body starts 25 mm down and ends 3 mm above the
// full title block, which stands 40 mm high on the frame's foot 5 mm above
// the sheet's edge; the short block of the other sheets is 15 mm high.
constexpr double HeaderTop = 14.0;
constexpr double HeaderBottom = 20.0;
constexpr double BodyTop = 25.0;
constexpr double BodyBottom = 249.0;
constexpr double FullBlockTop = 252.0;
constexpr double ShortBlockTop = 277.0;
constexpr double BlockBottom = 292.0;

class ProtocolPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(WriteProtocolFile(testing::SampleProtocol(), path.toStdString()), std::nullopt);
        pages = testing::ReadPdfPages(path);
        words = ReadPdfWords(path);
    }

    QString BandText(int page, double top, double bottom) const {
        return testing::JoinedText(WordsIn(testing::OnPage(words, page), 0, top, 210, bottom));
    }

    QTemporaryDir dir;
    QString path = dir.filePath("protocol.pdf");
    testing::PdfPages pages;
    std::vector<PdfWord> words;
};

TEST_F(ProtocolPdfTest, TakesTwoA4PortraitSheets) {
    EXPECT_EQ(pages.count, 2);
    EXPECT_NEAR(pages.width, 210.0, 0.5);
    EXPECT_NEAR(pages.height, 297.0, 0.5);
    EXPECT_EQ(testing::ReadPdfInfo(path).title, testing::SampleTitle);
}

TEST_F(ProtocolPdfTest, EverySheetNamesTheObjectAndTheDateAndItsNumber) {
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(BandText(page, HeaderTop, HeaderBottom),
                  QString("Котельная №3, г. Тверь 19.12.2026"));
    }
    // The block's sheet and sheets: "Лист" and "Листов" of the full form at
    // 150 and 165 mm of the block's 185, from the left margin of 20 mm; the
    // short form's "Лист" in its last 10 mm.
    EXPECT_EQ(JoinedText(WordsIn(testing::OnPage(words, 0), 170, 271.5, 205.5, 277.5)), "1 2");
    EXPECT_EQ(JoinedText(WordsIn(testing::OnPage(words, 1), 195, 283.5, 205.5, 292.5)), "2");
    // The object at the left margin, the date flush with the right one.
    const auto header = WordsIn(testing::OnPage(words, 0), 0, HeaderTop, 210, HeaderBottom);
    ASSERT_FALSE(header.empty());
    EXPECT_NEAR(header.front().left, 20.0, 0.5);
    EXPECT_NEAR(header.back().right, 200.0, 0.5);
}

TEST_F(ProtocolPdfTest, TitleStandsCentredAboveTheText) {
    const QStringList lines = LinesOf(words, 0);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], testing::SampleTitle);  // under the header's line
    const auto title = WordsIn(testing::OnPage(words, 0), 0, BodyTop - 1, 210, BodyTop + 8);
    ASSERT_FALSE(title.empty());
    const double middle = (title.front().left + title.back().right) / 2;
    EXPECT_NEAR(middle, 20.0 + 180.0 / 2, 0.5);
}

// pdftotext's reading order keeps each formula on its own line, whole.
TEST_F(ProtocolPdfTest, FormulaLinesReadWholeInOrder) {
    const QStringList text = testing::ReadPdfText(path).split('\n');
    const QStringList formulas = {
        "t_m = (t_w + 40) / 2 = (150 + 40) / 2 = 95 °C",
        testing::SampleFormula,
        "q = π · (t_w − t_e) / R = 3,1416 · (150 − 20) / 9,84 = 41,5 Вт/м",
    };
    qsizetype previous = -1;
    for (const QString& formula : formulas) {
        const qsizetype at = text.indexOf(formula);
        EXPECT_GT(at, previous) << formula.toStdString();
        previous = at;
    }
    // Indented from the text's margin.
    const auto first =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "t_m"; });
    ASSERT_NE(first, words.end());
    EXPECT_NEAR(first->left, 30.0, 0.5);
}

TEST_F(ProtocolPdfTest, TableHeaderRowStandsAtTheTopOfTheSecondSheet) {
    const QString header = "№ Участок d_н, мм δ, мм";
    const QStringList second = LinesOf(words, 1);
    ASSERT_GE(second.size(), 3);
    EXPECT_EQ(second[1], header);  // the first line under the sheet's header
    EXPECT_TRUE(HasLineWith(LinesOf(words, 0), header));
    EXPECT_TRUE(HasLineWith(second, "50 Подающий Т1-50 108 50"));
    EXPECT_TRUE(HasLineWith(LinesOf(words, 0), "12 Подающий Т1-12 1020 100"));
}

// A line at the end of a sheet, or at the top of the next, is on one of
// them: the text of a sheet is what it shows, and nothing of it stands
// outside the body between the header and the title block, nor in the block
// but its own.
TEST_F(ProtocolPdfTest, EveryLineStandsOnOneSheetOnly) {
    for (int pipe = 1; pipe <= 50; ++pipe) {
        const QString cell = QString("Т1-%1").arg(pipe);
        const auto count = std::count_if(words.begin(), words.end(),
                                         [&](const PdfWord& w) { return w.text == cell; });
        EXPECT_EQ(count, 1) << pipe;
    }
    for (const PdfWord& w : words) {
        const double blockTop = w.page == 0 ? FullBlockTop : ShortBlockTop;
        const bool inBand = (w.top >= HeaderTop && w.bottom <= HeaderBottom) ||
                            (w.top >= BodyTop - 0.5 && w.bottom <= BodyBottom + 0.5) ||
                            (w.top >= blockTop && w.bottom <= BlockBottom);
        EXPECT_TRUE(inBand) << w.text.toStdString() << " at " << w.top << " on " << w.page;
    }
}

// Where headings, lines and tables meet the ends of many sheets: each heading
// stands above its text on the same sheet, each line on one sheet only, and
// each small table whole on one.
TEST(ProtocolPdfPagesTest, HeadingsLinesAndSmallTablesStayWholeOnTheirSheets) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipes.pdf");
    constexpr int Pipes = 12;
    ASSERT_EQ(WriteProtocolFile(testing::ManyPipesProtocol(Pipes), path.toStdString()),
              std::nullopt);
    const std::vector<PdfWord> words = ReadPdfWords(path);
    const int sheets = testing::ReadPdfPages(path).count;
    ASSERT_GE(sheets, 8);
    std::vector<QStringList> lines;
    for (int page = 0; page < sheets; ++page) {
        lines.push_back(LinesOf(words, page));
    }
    for (int pipe = 1; pipe <= Pipes; ++pipe) {
        SCOPED_TRACE(pipe);
        const QString heading = QString("Трубопровод №%1").arg(pipe);
        const QString first = QString("q_%1.1 = 41,5 Вт/м").arg(pipe);
        int headings = 0;
        for (const QStringList& page : lines) {
            headings += static_cast<int>(page.count(heading));
            const qsizetype at = page.indexOf(heading);
            if (at >= 0) {
                EXPECT_EQ(page.value(at + 1).toStdString(), first.toStdString());
            }
        }
        EXPECT_EQ(headings, 1);
        for (int line = 1; line <= 25; ++line) {
            const QString formula = QString("q_%1.%2 = 41,5 Вт/м").arg(pipe).arg(line);
            int count = 0;
            for (const QStringList& page : lines) {
                count += static_cast<int>(page.count(formula));
            }
            EXPECT_EQ(count, 1) << formula.toStdString();
        }
        const auto sheetOf = [&](const QString& row) {
            for (std::size_t page = 0; page < lines.size(); ++page) {
                if (HasLineWith(lines[page], row)) {
                    return static_cast<int>(page);
                }
            }
            return -1;
        };
        const int tableSheet = sheetOf(QString("Плотность потока %1 ").arg(pipe));
        EXPECT_GE(tableSheet, 0);
        EXPECT_EQ(sheetOf(QString("Замерзание %1 ").arg(pipe)), tableSheet);
    }
}

TEST(ProtocolPdfEdgeTest, EmptyProtocolIsOneSheetWithItsHeaderAndFooter) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.pdf");
    ASSERT_EQ(WriteProtocolFile(ProtocolContent{"Котельная", "01.02.2027", {}}, path.toStdString()),
              std::nullopt);
    EXPECT_EQ(testing::ReadPdfPages(path).count, 1);
    const std::vector<PdfWord> words = ReadPdfWords(path);
    EXPECT_EQ(LinesOf(words, 0).value(0), "Котельная 01.02.2027");
    EXPECT_TRUE(WordsIn(words, 0, BodyTop - 0.5, 210, FullBlockTop).empty());
    // The block without fields: its captions and the one sheet.
    QStringList block;
    for (const PdfWord& w : WordsIn(words, 0, FullBlockTop, 210, BlockBottom)) {
        block << w.text;
    }
    block.sort();
    EXPECT_EQ(block, (QStringList{"1", "1", "Дата", "Изм.", "Кол.уч.", "Лист", "Лист", "Листов",
                                  "Подп.", "Стадия", "док.", "№"}));
}

// A protocol of many sheets: the first holds the full block with every
// field and the object's long name in full; every other sheet the short
// form, its designation and its own number, and none of the first's fields.
TEST(ProtocolPdfEdgeTest, FirstSheetHoldsTheFullBlockTheOthersTheShortForm) {
    QTemporaryDir dir;
    const QString path = dir.filePath("block.pdf");
    ProtocolContent content = testing::ManyPipesProtocol(12);
    const QString object =
        "Реконструкция тепловых сетей и котельной микрорайона «Заречный» с заменой "
        "трубопроводов отопления и горячего водоснабжения, этап 2";
    content.titleBlock = {"ООО «Теплопроект»",
                          "2027-015-ТС",
                          object.toStdString(),
                          "Расчет толщины тепловой изоляции трубопроводов",
                          "П",
                          {{"Разраб.", "Иванов И. И.", "11.01.2027"},
                           {"Пров.", "Петров П. П.", "12.01.2027"},
                           {"Н. контр.", "Сидорова А. В.", ""},
                           {"Утв.", "Кузнецов В. Н.", "14.01.2027"}}};
    ASSERT_EQ(WriteProtocolFile(content, path.toStdString()), std::nullopt);
    const int sheets = testing::ReadPdfPages(path).count;
    ASSERT_GE(sheets, 8);
    const std::vector<PdfWord> words = ReadPdfWords(path);
    const auto blockWords = [&](int page) {
        QStringList texts;
        const double top = page == 0 ? FullBlockTop : ShortBlockTop;
        for (const PdfWord& w : WordsIn(testing::OnPage(words, page), 0, top, 210, BlockBottom)) {
            texts << w.text;
        }
        return texts;
    };
    const QStringList first = blockWords(0);
    const QString wanted = object + " ООО «Теплопроект» 2027-015-ТС Расчет толщины тепловой "
                                    "изоляции трубопроводов П Разраб. Иванов И. И. 11.01.2027 "
                                    "Пров. Петров П. П. 12.01.2027 Н. контр. Сидорова А. В. Утв. "
                                    "Кузнецов В. Н. 14.01.2027 Стадия Листов";
    for (const QString& word : wanted.split(' ')) {
        EXPECT_TRUE(first.contains(word)) << word.toStdString();
    }
    EXPECT_TRUE(first.contains(QString::number(sheets)));
    for (int page = 1; page < sheets; ++page) {
        SCOPED_TRACE(page);
        QStringList other = blockWords(page);
        other.sort();
        QStringList expected{"2027-015-ТС", "Дата", "Изм.", "Кол.уч.", "Лист", "Лист",
                             "Подп.", "док.", "№", QString::number(page + 1)};
        expected.sort();
        EXPECT_EQ(other, expected);
    }
}

// A name longer than the header's line is cut short; the date stays whole
// at the right margin.
TEST(ProtocolPdfEdgeTest, LongObjectNameGivesWayToTheDate) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    ProtocolContent content = testing::SampleProtocol();
    content.object =
        "Реконструкция тепловых сетей и котельной микрорайона «Заречный» "
        "с заменой трубопроводов отопления и горячего водоснабжения, этап 2";
    ASSERT_EQ(WriteProtocolFile(content, path.toStdString()), std::nullopt);
    const auto header =
        WordsIn(testing::OnPage(ReadPdfWords(path), 1), 0, HeaderTop, 210, HeaderBottom);
    ASSERT_GE(header.size(), 2u);
    EXPECT_EQ(header.back().text, "19.12.2026");
    EXPECT_NEAR(header.back().right, 200.0, 0.5);
    const PdfWord& cut = header[header.size() - 2];
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026))) << cut.text.toStdString();
    EXPECT_LT(cut.right, header.back().left - 5.0);
}

// The figures of a numeric column end flush right at the same place.
TEST_F(ProtocolPdfTest, FiguresStandFlushRight) {
    std::vector<double> rights;
    std::vector<double> lefts;
    for (const PdfWord& w : testing::OnPage(words, 0)) {
        if (w.text == "57" || w.text == "108" || w.text == "1020") {
            rights.push_back(w.right);
            lefts.push_back(w.left);
        }
    }
    ASSERT_GE(rights.size(), 9u);
    const auto [least, most] = std::minmax_element(rights.begin(), rights.end());
    EXPECT_LT(*most - *least, 0.3);
    const auto [leftmost, rightmost] = std::minmax_element(lefts.begin(), lefts.end());
    EXPECT_GT(*rightmost - *leftmost, 2.0);
}

TEST_F(ProtocolPdfTest, WarningAndSignaturesCloseTheText) {
    EXPECT_TRUE(HasLineWith(LinesOf(words, 0), testing::SampleWarning));
    const QStringList last = LinesOf(words, 1);
    EXPECT_TRUE(HasLineWith(last, "Выполнил ____________________ Иванов И. И."));
    EXPECT_TRUE(HasLineWith(last, "Проверил ____________________ Петров П. П."));
}

}  // namespace
}  // namespace rezadiv
