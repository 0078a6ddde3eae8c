// The four information pages are fixed texts whose lines are broken and
// hyphenated by hand for the page box of the main window. Nothing wraps them
// at run time, so this test holds every line to the usable width of its box
// with the metrics of the font the box really uses, and keeps each page to the
// outline the window relies on (line count, headings, paragraph numbers).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

// The page box is 395 px wide. Of that, the borderless box loses about 8 px to
// its frame and document margins, and Memo2..Memo4 another 17 px to their
// vertical scroll bar.
constexpr int kPageWidth = 395;
constexpr int kMargins = 8;
constexpr int kScrollBar = 17;

struct PageCase {
    const char* name;
    const char* file;
    int lineCount;
    int usableWidth;
    bool titleIndented;
    // Headings (whole lines) and paragraph numbers ("1.1") in page order; the
    // first entry is the page's first line.
    std::vector<std::string> outline;
    // Figures that the page must state; line breaks count as spaces.
    std::vector<std::string> facts;
};

void PrintTo(const PageCase& page, std::ostream* os) {
    *os << page.name;
}

// GoogleTest prints Cyrillic in std::string as byte escapes; failure messages
// stream the text as it is.
std::string Joined(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += "\n  " + entry;
    }
    return text;
}

const std::vector<PageCase>& Pages() {
    static const std::vector<PageCase> pages = {
        {"GeneralInformation",
         "Memo1.txt",
         18,
         kPageWidth - kMargins,
         true,
         {"ЦИЛИНДРЫ ТЕПЛОИЗОЛЯЦИОННЫЕ ИЗ СТЕКЛОВОЛОКНА"},
         {"синтетическом связующем", "7 мкм", "от минус 60 до плюс 280 °C", "НГ", "Г1",
          "Z-образным разрезом", "алюминиевой фольги"}},
        {"Recommendations",
         "Memo2.txt",
         179,
         kPageWidth - kScrollBar - kMargins,
         false,
         {"1. Область применения цилиндров",
          "1.1",
          "1.2",
          "1.3",
          "1.4",
          "1.5",
          "2. Конструкции тепловой изоляции на основе",
          "цилиндров из стекловолокна",
          "2.1",
          "2.2",
          "2.3",
          "2.4",
          "2.5",
          "2.6",
          "2.7",
          "2.8",
          "2.9",
          "3. Тепловая изоляция арматуры",
          "3.1",
          "3.2",
          "3.3",
          "3.4",
          "3.5",
          "3.6",
          "3.7"},
         {"от 15 до 325 мм", "от минус 60 до плюс 280 °C", "100 °C", "СНиП 41-03-2003"}},
        {"Characteristics",
         "Memo3.txt",
         54,
         kPageWidth - kScrollBar - kMargins,
         false,
         {"ТЕПЛОФИЗИЧЕСКИЕ  ХАРАКТЕРИСТИКИ ЦИЛИНДРОВ",
          "Типоразмеры цилиндров  по диаметру и толщине"},
         {"от 60 до 70 кг/м³", "25 °C — 0,034", "125 °C — 0,045", "органических веществ",
          "Влажность", "Сорбционная влажность за 72 ч", "Прочность на растяжение",
          "Группа горючести", "не должна превышать 100 °C", "1200 мм"}},
        {"UserGuide",
         "Memo4.txt",
         42,
         kPageWidth - kScrollBar - kMargins,
         true,
         {"Методические указания", "по работе с программой."},
         {"пять видов расчета", "«Расчет толщины тепловой изоляции»", "«Печать отчета»", "А4",
          "PDF", "5000", "расчетный регион", "повторите расчет", "«Завершение работы»"}},
    };
    return pages;
}

// Font metrics need a running QGuiApplication; the offscreen platform lets
// the test run without a display. A test binary that already owns an
// application keeps its own.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "page_text_fit_test";
    static char* argv[] = {name, nullptr};
    // Left alive to the end of the process: the font database belongs to it.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// The pages are shown in Arial 9 pt (12-pixel character height); on our
// platforms that face is Liberation Sans, which has Arial's metrics. Like
// the window, the pages are set without kerning.
QFont PageFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setKerning(false);
    return font;
}

QByteArray ReadPage(const PageCase& page) {
    QFile file(QStringLiteral(REZADIV_PAGES_DIR "/") + QString::fromLatin1(page.file));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QStringList PageLines(const PageCase& page) {
    QString text = QString::fromUtf8(ReadPage(page));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text.split(QLatin1Char('\n'));
}

class PageTextFitTest : public testing::TestWithParam<PageCase> {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

TEST_P(PageTextFitTest, IsPlainUtf8WithTheExactLineCount) {
    const PageCase& page = GetParam();
    const QByteArray bytes = ReadPage(page);
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError()) << "not valid UTF-8";
    EXPECT_TRUE(bytes.endsWith('\n')) << "no final newline";
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains('\t'));
    EXPECT_EQ(bytes.count('\n'), page.lineCount);
    const QStringList lines = PageLines(page);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].endsWith(QLatin1Char(' '))) << "trailing space on line " << i + 1;
    }
}

TEST_P(PageTextFitTest, EveryLineFitsTheUsableWidth) {
    const PageCase& page = GetParam();
    const QFont font = PageFont();
    // Measured with a fallback face the widths would prove nothing.
    ASSERT_EQ(QFontInfo(font).family().toStdString(), "Liberation Sans");
    ASSERT_EQ(QFontInfo(font).pixelSize(), 12);
    const QFontMetrics metrics(font);
    const QStringList lines = PageLines(page);
    ASSERT_EQ(lines.size(), page.lineCount);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(metrics.horizontalAdvance(lines[i]), page.usableWidth)
            << "line " << i + 1 << ": " << lines[i].toStdString();
    }
}

TEST_P(PageTextFitTest, FollowsItsOutline) {
    const PageCase& page = GetParam();
    const QStringList lines = PageLines(page);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().trimmed().toStdString() == page.outline.front())
        << "first line: " << lines.first().toStdString();
    EXPECT_EQ(lines.first().startsWith(QLatin1Char(' ')), page.titleIndented);

    static const QRegularExpression paragraphNumber(QStringLiteral("^(\\d+\\.\\d+)\\. "));
    std::vector<std::string> found;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        const QRegularExpressionMatch number = paragraphNumber.match(trimmed);
        if (number.hasMatch()) {
            found.push_back(number.captured(1).toStdString());
            continue;
        }
        for (const std::string& entry : page.outline) {
            if (trimmed.toStdString() == entry) {
                found.push_back(entry);
            }
        }
    }
    EXPECT_TRUE(found == page.outline)
        << "found:" << Joined(found) << "\nexpected:" << Joined(page.outline);
}

TEST_P(PageTextFitTest, StatesItsFigures) {
    const PageCase& page = GetParam();
    const std::string text = PageLines(page).join(QLatin1Char(' ')).simplified().toStdString();
    for (const std::string& fact : page.facts) {
        EXPECT_NE(text.find(fact), std::string::npos) << "missing: " << fact;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTextFitTest, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

// The horizontal centres of the words of a line, in pixels from its start.
std::vector<double> WordCentres(const QString& line, const QFontMetricsF& metrics) {
    std::vector<double> centres;
    qsizetype start = 0;
    while (start < line.size()) {
        if (line[start] == QLatin1Char(' ')) {
            ++start;
            continue;
        }
        qsizetype end = line.indexOf(QLatin1Char(' '), start);
        if (end < 0) {
            end = line.size();
        }
        centres.push_back(metrics.horizontalAdvance(line.left(start)) +
                          metrics.horizontalAdvance(line.mid(start, end - start)) / 2);
        start = end;
    }
    return centres;
}

// The size table offers every inner diameter in every thickness: one row per
// diameter with a "+" under each of the nine thickness columns.
TEST(PageSizeTableTest, OffersEveryDiameterInEveryThickness) {
    const QStringList lines = PageLines(Pages()[2]);  // Memo3.txt
    const qsizetype heading =
        lines.indexOf(QStringLiteral("Типоразмеры цилиндров  по диаметру и толщине"));
    ASSERT_GE(heading, 0);

    const std::vector<std::string> thicknesses = {"20", "25", "30", "40", "50",
                                                  "60", "70", "80", "100"};
    const std::vector<std::string> diameters = {
        "15", "18",  "22",  "28",  "35",  "42",  "45",  "48",  "57",  "60",  "64",  "70", "76",
        "89", "102", "108", "114", "133", "140", "159", "168", "194", "219", "273", "325"};
    static const QRegularExpression number(QStringLiteral("^\\d+$"));

    std::vector<std::string> headerNumbers;
    std::vector<std::string> rowDiameters;
    for (qsizetype i = heading + 1; i < lines.size(); ++i) {
        const QStringList tokens = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.size() == 10 && number.match(tokens[0]).hasMatch() &&
            tokens.count(QStringLiteral("+")) == 9) {
            rowDiameters.push_back(tokens[0].toStdString());
        } else if (tokens.count(QStringLiteral("+")) > 0) {
            ADD_FAILURE() << "incomplete row: " << lines[i].toStdString();
        } else if (headerNumbers.empty()) {
            std::vector<std::string> numbers;
            for (const QString& token : tokens) {
                if (number.match(token).hasMatch()) {
                    numbers.push_back(token.toStdString());
                }
            }
            if (numbers.size() == thicknesses.size()) {
                headerNumbers = numbers;
            }
        }
    }
    EXPECT_EQ(headerNumbers, thicknesses);
    EXPECT_EQ(rowDiameters, diameters);
}

// Spaced in the page's face, every "+" stands centred under the thickness
// that heads its column, to within half a blank (a text of blanks can do no
// better), and the "+" of one column stand straight above each other.
TEST(PageSizeTableTest, EveryMarkStandsUnderItsColumnHeading) {
    EnsureGuiApplication();
    const QFontMetricsF metrics(PageFont());
    const double tolerance = metrics.horizontalAdvance(QLatin1Char(' ')) / 2 + 0.1;
    const QStringList lines = PageLines(Pages()[2]);  // Memo3.txt
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("диаметр, мм .*")));
    ASSERT_GE(header, 0);
    std::vector<double> headings = WordCentres(lines[header], metrics);
    ASSERT_EQ(headings.size(), 11u);  // "диаметр," "мм" and the nine thicknesses
    headings.erase(headings.begin(), headings.begin() + 2);

    std::vector<double> firstRow;
    int rows = 0;
    for (qsizetype i = header + 1; i < lines.size() && lines[i].contains(QLatin1Char('+')); ++i) {
        ++rows;
        std::vector<double> marks = WordCentres(lines[i], metrics);
        ASSERT_EQ(marks.size(), 10u) << lines[i].toStdString();
        marks.erase(marks.begin());  // the diameter
        if (firstRow.empty()) {
            firstRow = marks;
        }
        for (std::size_t column = 0; column < marks.size(); ++column) {
            EXPECT_NEAR(marks[column], headings[column], tolerance)
                << "row " << lines[i].trimmed().toStdString() << ", column " << column + 1;
            EXPECT_NEAR(marks[column], firstRow[column], 0.5)
                << "row " << lines[i].trimmed().toStdString() << ", column " << column + 1;
        }
    }
    EXPECT_EQ(rows, 25);
}

}  // namespace
}  // namespace rezadiv
