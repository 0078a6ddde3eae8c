/*
 * Builds the report page from calculated states, prints it to a PDF in a temporary folder and
 * reads the words back with their places in millimetres. Most checks then ask which word starts at
 * a point, what a line says from a point to the right margin, or what a rectangle holds. The
 * fixture keeps one page that a test can fill and print again, so the page must be filled before
 * each print. Parameterised suites repeat the checks over the calculation types, over areas that
 * must stay blank and over whole channel runs.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <set>

#include "CalculatedStates.h"
#include "PdfReader.h"
#include "platform/ReportFieldPainter.h"
#include "report/ReportContent.h"
#include "report/ReportFormLayout.h"
#include "support/BoxRun.h"

namespace rezadiv {
namespace {

using testing::CalculatedState;
using testing::JoinedText;
using testing::PdfWord;
using testing::ReadPdfInfo;
using testing::ReadPdfPages;
using testing::ReadPdfWords;
using testing::WordsIn;

constexpr double Tolerance = 1.0;  // millimetres
// The sheet is 210 mm wide, so this leaves a right margin of 10 mm; it also closes the areas read
// up to the end of a line.
constexpr double PageRight = 200.0;

// Where each field of the form stands on the sheet, from its corner.
struct Place {
    // A name of a field on the page in FieldPlaces, but the printed word itself in
    // CharacteristicLines.
    const char* field;
    double left;
    double top;
};

// A value can stand slightly higher than its caption, as QRD1 at 99.0 beside QRN1 at 99.5. Row
// seven differs: its caption starts at 152.4 and takes two lines, so QRD7 stands lower, at 156.1.
constexpr std::array FieldPlaces{
    Place{"QRLabel10", 27.5, 21.2},     Place{"QRLabel1", 143.9, 21.2},
    Place{"QRLabel2", 74.1, 31.2},      Place{"QRDate", 167.2, 31.8},
    Place{"QRSysData1", 177.8, 31.8},   Place{"QRLabel3", 25.4, 38.1},
    Place{"QRRegName", 50.8, 38.1},     Place{"QRLabel9", 50.8, 50.8},
    Place{"QRLabel4", 25.4, 61.4},      Place{"QRLabel7", 27.5, 67.7},
    Place{"QRCon", 129.1, 67.7},        Place{"QRStat", 129.1, 72.0},
    Place{"QRLabel8", 129.1, 76.2},     Place{"QRType", 129.1, 80.4},
    Place{"QRRegion", 129.1, 84.7},     Place{"QRLabel5", 25.4, 93.1},
    Place{"QRN1", 27.5, 99.5},          Place{"QRD1", 131.2, 99.0},
    Place{"QRN2", 27.5, 108.0},         Place{"QRD2", 131.2, 107.4},
    Place{"QRN3", 27.5, 116.4},         Place{"QRD3", 131.2, 115.9},
    Place{"QRN4", 27.5, 124.9},         Place{"QRD4", 131.2, 124.4},
    Place{"QRN5", 27.5, 133.3},         Place{"QRD5", 131.2, 132.8},
    Place{"QRN6", 27.5, 141.8},         Place{"QRD6", 131.2, 141.3},
    Place{"QRN7", 27.5, 152.4},         Place{"QRD7", 131.2, 156.1},
    Place{"QRN8", 27.5, 165.1},         Place{"QRD8", 131.2, 164.6},
    Place{"QRN9", 27.5, 173.6},         Place{"QRD9", 131.2, 173.0},
    Place{"QRLabel6", 25.4, 179.9},     Place{"QRResName", 27.5, 186.3},
    Place{"QRRes", 131.2, 185.7},       Place{"QRQDir", 27.5, 196.8},
    Place{"QRResQDir", 131.2, 196.3},   Place{"QRQReDir", 27.5, 205.3},
    Place{"QRResQReDir", 131.2, 204.8},
};

// The captions of the characteristics stand level with their values.
constexpr std::array CharacteristicLines{
    Place{"Объект", 27.5, 67.7},   Place{"Расположение", 27.5, 72.0}, Place{"Тепловая", 27.5, 76.2},
    Place{"Покрытие", 27.5, 80.4}, Place{"Регион", 27.5, 84.7},
};

// Compares single words, so a text with a blank in it never matches here; longer texts go through
// LineAt.
bool HasWordAt(const std::vector<PdfWord>& words, const QString& text, double left, double top) {
    return std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.text == text && std::abs(w.left - left) <= Tolerance &&
               std::abs(w.top - top) <= Tolerance;
    });
}

// The words of the one line that starts at a field's place.
QString LineAt(const std::vector<PdfWord>& words, double left, double top) {
    // The window runs on to the right margin, so reading from a caption's place also takes in the
    // value beside it, as with the heat losses and their 23,2.
    return JoinedText(
        WordsIn(words, left - Tolerance, top - Tolerance, PageRight, top + Tolerance));
}

// Holds the page and the folder for its PDFs. QTemporaryDir removes the folder with its files when
// the test ends.
class ReportPdfTest : public ::testing::Test {
protected:
    std::vector<PdfWord> Printed(const ReportPage& page) {
        // The counter gives each print its own file, page1.pdf, then page2.pdf, so a second print
        // in a test cannot be mistaken for the first.
        const QString path = dir.filePath(QString("page%1.pdf").arg(++printed));
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning the words does not allow.
        EXPECT_TRUE(page.PrintToPdf(path));
        return ReadPdfWords(path);
    }
    std::vector<PdfWord> PrintedReport(const CalcState& state, std::string_view region) {
        // Fills the fixture's own page again, so a second call in one test also shows whether
        // texts of the earlier state are gone.
        BuildReport(page, state, region);
        return Printed(page);
    }
    // The date field's text comes from today's date instead of its stored text, so it is worked
    // out here. The name must be one of the page's fields, since the pointer is used directly.
    QString FieldText(const char* field) const {
        const ReportField* f = page.Field(field);
        return f->kind == ReportFieldKind::PrintDate ? PrintDateText(QDate::currentDate())
                                                     : f->text;
    }

    QTemporaryDir dir;
    ReportPage page = MakeReportPage();
    int printed = 0;
};

TEST_F(ReportPdfTest, PrintsOneA4PortraitPage) {
    const QString path = dir.filePath("report.pdf");
    BuildReport(page, CalculatedState(1), "Урал");
    ASSERT_TRUE(page.PrintToPdf(path));
    const auto pages = ReadPdfPages(path);
    EXPECT_EQ(pages.count, 1);
    EXPECT_NEAR(pages.width, 210.0, 0.5);
    EXPECT_NEAR(pages.height, 297.0, 0.5);
}

// The parameter is the calculation type handed to CalculatedState.
class FieldPlacesTest : public ReportPdfTest, public ::testing::WithParamInterface<int> {};

TEST_P(FieldPlacesTest, PutsTheFirstWordOfEveryFieldAtItsPlace) {
    const auto words = PrintedReport(CalculatedState(GetParam()), "Западная Сибирь");
    for (const Place& place : FieldPlaces) {
        // Only the first word has a place known beforehand; the later ones depend on the font and
        // on line breaks. Splitting at any white space also handles texts that hold newlines.
        const QStringList text =
            FieldText(place.field).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // A field left empty for this type prints no word to look for, and first() must not be
        // called on an empty list.
        if (!text.isEmpty()) {
            EXPECT_TRUE(HasWordAt(words, text.first(), place.left, place.top))
                << place.field << ": " << text.first().toStdString();
        }
    }
    for (const Place& line : CharacteristicLines) {
        EXPECT_TRUE(HasWordAt(words, line.field, line.left, line.top)) << line.field;
    }
}

// The end of Range is excluded, so this runs types 1 to 5.
INSTANTIATE_TEST_SUITE_P(Types, FieldPlacesTest, ::testing::Range(1, 6));

// A rectangle in millimetres from the sheet's corner that must hold no word when the given type is
// printed.
struct BlankArea {
    const char* name;
    int type;
    double left, top, right, bottom;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the
// struct's bytes.
void PrintTo(const BlankArea& c, std::ostream* os) {
    *os << c.name;
}

class BlankAreaTest : public ReportPdfTest, public ::testing::WithParamInterface<BlankArea> {};

TEST_P(BlankAreaTest, LeavesRowsThatTheTypeDoesNotUseEmpty) {
    const auto& a = GetParam();
    const auto words = PrintedReport(CalculatedState(a.type), "Урал");
    // Comparing the joined text, not just asking for emptiness, makes a failure show the words
    // that strayed into the area.
    EXPECT_EQ(JoinedText(WordsIn(words, a.left, a.top, a.right, a.bottom)), "");
}

// Areas from 26 cover captions and values, as captions start at 27.5. Row seven for freezing
// starts at 129 instead, because its caption column carries the steel pipe note.
INSTANTIATE_TEST_SUITE_P(
    Rows, BlankAreaTest,
    ::testing::Values(BlankArea{"NormFluxRowsSixToNine", 1, 26, 140.5, PageRight, 178},
                      BlankArea{"NormFluxHeatLosses", 1, 26, 195.5, PageRight, 211},
                      BlankArea{"CondensationRowsFiveToNine", 2, 26, 132, PageRight, 178},
                      BlankArea{"SurfaceTempRowsFiveToNine", 3, 26, 132, PageRight, 178},
                      BlankArea{"SurfaceTempHeatLosses", 3, 26, 195.5, PageRight, 211},
                      BlankArea{"FreezingRowSix", 4, 26, 140.5, PageRight, 150},
                      BlankArea{"FreezingRowSevenValue", 4, 129, 152, PageRight, 162},
                      BlankArea{"FreezingRowsEightAndNine", 4, 26, 164, PageRight, 178},
                      BlankArea{"FreezingHeatLosses", 4, 26, 195.5, PageRight, 211}),
    [](const auto& info) { return info.param.name; });

// The order matters: type 4 is printed first, so the second print of the same page also proves
// that the note is taken away again. The note stands at row seven's caption; LineAt reads its
// first line, while the blank check covers the field's whole height of 8.7 mm.
TEST_F(ReportPdfTest, PrintsTheSteelPipeNoteOnlyForFreezing) {
    constexpr double noteTop = 152.4;
    auto words = PrintedReport(CalculatedState(4), "Урал");
    EXPECT_EQ(LineAt(words, 27.5, noteTop), "Примечание: расчет проводится для стальных");

    words = PrintedReport(CalculatedState(3), "Урал");
    EXPECT_EQ(JoinedText(WordsIn(words, 26, noteTop - 1, PageRight, noteTop + 8.7)), "");
}

TEST_F(ReportPdfTest, ChannelPrintsItsFixedTexts) {
    CalcState state = CalculatedState(5);
    // Set on the returned state before the page is built from it, to choose other fixed texts than
    // the state brings along.
    state.StatFlag[5] = 1;
    state.TypeFlag[5] = 1;
    const auto words = PrintedReport(state, "Урал");
    EXPECT_EQ(LineAt(words, 129.1, 67.7), "Труба (подающая и обратная)");
    EXPECT_EQ(LineAt(words, 129.1, 72.0), "В непроходном канале");
    EXPECT_EQ(LineAt(words, 129.1, 76.2), "Стекловатный цилиндр");
    EXPECT_EQ(LineAt(words, 129.1, 80.4), "Неметаллическое");
    EXPECT_EQ(LineAt(words, 27.5, 196.8), "Тепловые потери подающего трубопровода (Вт/м) 23,2");
}

TEST_F(ReportPdfTest, WrapsTheLongCaptionOfRowSevenInsideItsField) {
    constexpr double left = 27.5, top = 152.4, width = 99.7, height = 8.7;
    const auto words = PrintedReport(CalculatedState(5), "Урал");
    // The window ends at 27.5 + 99.7 = 127.2, short of the value column at 131.2, so the value
    // stays out of the caption's text.
    const auto caption =
        WordsIn(words, left - Tolerance, top - Tolerance, left + width, top + height);
    EXPECT_EQ(JoinedText(caption),
              "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)");
    std::set<int> lineTops;
    for (const PdfWord& w : caption) {
        // Tops are rounded to tenths of a millimetre so that words of one line count once: 152.41
        // and 152.44 both become 1524.
        lineTops.insert(static_cast<int>(std::lround(w.top * 10)));
        EXPECT_GE(w.top, top - 0.1) << w.text.toStdString();
        EXPECT_LE(w.bottom, top + height) << w.text.toStdString();
        EXPECT_LE(w.right, left + width) << w.text.toStdString();
    }
    EXPECT_EQ(lineTops.size(), 2u);
    // The value stands level with the caption's second line.
    EXPECT_EQ(LineAt(words, 131.2, 156.1), "5");
}

TEST_F(ReportPdfTest, ChannelCaptionsOtherThanRowSevenTakeOneLineInsideTheirWidth) {
    constexpr double left = 27.5, right = left + 99.7;
    // Tops of the captions of rows one to six, eight and nine; 152.4 is left out because row seven
    // wraps.
    constexpr std::array rowTops{99.5, 108.0, 116.4, 124.9, 133.3, 141.8, 165.1, 173.6};
    const auto words = PrintedReport(CalculatedState(5), "Урал");
    for (const double top : rowTops) {
        // Reaching 5 mm down catches a wrapped second line, which then fails the check of its top.
        // It stops before the next row: 99.5 + 5 = 104.5, and row two starts at 108.0.
        const auto caption = WordsIn(words, left - 0.5, top - Tolerance, right, top + 5.0);
        // Without this an empty caption would pass, as the loops below would have nothing to
        // check.
        ASSERT_FALSE(caption.empty()) << top;
        for (const PdfWord& w : caption) {
            EXPECT_NEAR(w.top, top, 0.1) << w.text.toStdString();
            EXPECT_LE(w.right, right) << w.text.toStdString();
        }
        // A caption set tighter to fit keeps blanks of about a blank's width
        // (1 mm at 10 pt) between its words: it is narrowed by a hair only.
        for (std::size_t i = 1; i < caption.size(); ++i) {
            const double gap = caption[i].left - caption[i - 1].right;
            EXPECT_GT(gap, 0.6) << caption[i].text.toStdString();
            EXPECT_LT(gap, 1.5) << caption[i].text.toStdString();
        }
    }
}

class RegionTextTest : public ReportPdfTest, public ::testing::WithParamInterface<int> {};

TEST_P(RegionTextTest, PrintsTheRegionPickersEntry) {
    const auto words = PrintedReport(CalculatedState(GetParam()), "Районы Крайнего Севера");
    EXPECT_EQ(LineAt(words, 129.1, 84.7), "Районы Крайнего Севера");
}

// Types 2, 3 and 4; the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(TypesWithoutThePicker, RegionTextTest, ::testing::Range(2, 5));

TEST_F(ReportPdfTest, PrintsTodaysDateInTheSystemsShortForm) {
    const auto words = PrintedReport(CalculatedState(1), "Урал");
    EXPECT_EQ(LineAt(words, 167.2, 31.8),
              "Дата: " + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST_F(ReportPdfTest, GrowingFieldWidensToTheRightOfItsLeftEdge) {
    constexpr double left = 131.2, top = 99.0, width = 14.0;
    // Printed without BuildReport, so the text alone decides the width. It holds a blank where a
    // line could break, and the equal tops below show that it did not wrap; its end must pass
    // 131.2 + 14.0 = 145.2.
    page.SetText("QRD1", "1234567890 1234567890,5");
    const auto words = Printed(page);
    const auto value =
        WordsIn(words, left - Tolerance, top - Tolerance, PageRight, top + Tolerance);
    ASSERT_EQ(JoinedText(value), "1234567890 1234567890,5");
    EXPECT_NEAR(value.front().left, left, 0.3);
    EXPECT_NEAR(value.back().top, value.front().top, 0.1);
    EXPECT_GT(value.back().right, left + width);
}

// The block below the closing rule, read back from the sheet.
constexpr double RuleBottom = 217.2;

// Runs the given type on the typed box texts and keeps only the resulting state, which is what the
// report is built from.
CalcState StateAfter(int type, const testing::BoxTexts& texts) {
    return testing::RunOnBoxes(type, texts).state;
}

// A channel run as typed: the cylinder with its check, the messages and the
// program below the rule, and the thickness above it.
struct BlockCase {
    const char* name;
    // Box index and the text typed into it; a box not listed is left to RunOnBoxes.
    std::vector<std::pair<int, std::string>> texts;
    const char* cylinder;  // the first line of the proposal
    const char* check;     // its second line, "" for none
    // The messages in reading order, joined to one text whatever lines they were printed on.
    const char* messages;
    const char* thickness;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BelowTheRuleTest : public ReportPdfTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BelowTheRuleTest, PrintsTheCylinderTheMessagesAndTheProgram) {
    const auto& c = GetParam();
    const auto words = PrintedReport(StateAfter(5, c.texts), "Урал");
    EXPECT_EQ(LineAt(words, 131.2, 185.7), c.thickness);
    EXPECT_EQ(LineAt(words, 25.4, 221.0), "Подбор стандартного цилиндра:");
    EXPECT_EQ(LineAt(words, 27.5, 227.4), c.cylinder);
    // Read as an area, so that an absent second line gives "" and matches a case without a check.
    EXPECT_EQ(JoinedText(WordsIn(words, 26.5, 228.5, PageRight, 236.5)), c.check);
    EXPECT_EQ(LineAt(words, 25.4, 238.0), "Сообщения расчета:");
    EXPECT_EQ(JoinedText(WordsIn(words, 26.5, 243.4, PageRight, 262.0)), c.messages);
    const QString program = LineAt(words, 25.4, 278.0);
    // Only the two ends are fixed; what stands between them may change without touching the test.
    EXPECT_TRUE(program.startsWith("Rezadiv ") && program.endsWith(", расчет по СНиП 41-03-2003"))
        << program.toStdString();
    // The block keeps below the rule, inside the page's margins.
    const auto block = WordsIn(words, 0, RuleBottom - 5.0, PageRight, 297.0);
    ASSERT_FALSE(block.empty());
    for (const PdfWord& w : block) {
        EXPECT_GT(w.top, RuleBottom) << w.text.toStdString();
        // The sheet is 297 mm high, so this keeps a bottom margin of 10 mm.
        EXPECT_LT(w.bottom, 287.0) << w.text.toStdString();
        EXPECT_LT(w.right, PageRight) << w.text.toStdString();
    }
}

// The first case fills both lines of the proposal, with losses of 37,2 under the norm of 39,0. The
// second has a ground conductivity of zero, so the run is refused, the proposal reads "нет" and
// the check stays empty.
INSTANTIATE_TEST_SUITE_P(
    Runs, BelowTheRuleTest,
    ::testing::Values(BlockCase{"NarrowAndLowChannel",
                                {{ChannelHeight, "0,3"}, {ChannelWidth, "0,5"}},
                                "Цилиндр 108×30 мм: потери в норме, в канал не входит",
                                "q1 + q2 = 37,2 Вт/м (норма 39,0), канал узок и низок",
                                "Ширина канала недостаточна Высота канала недостаточна",
                                "27,3"},
                      // The refused thickness stands as before: nothing was calculated.
                      BlockCase{
                          "Refused",
                          {{ChannelHeight, "0,5"}, {GroundConductivity, "0"}},
                          "нет",
                          "",
                          "Расчет не выполнен: Ошибка в исходных данных Размеры и глубина канала, "
                          "теплопроводность грунта должны быть больше нуля",
                          "0,0"}),
    [](const auto& info) { return info.param.name; });

// The channel's sizes keep their two and three decimals, while the thickness is printed with one.
TEST_F(ReportPdfTest, PrintsTheChannelAsTypedAndTheResultsWithOneDecimal) {
    const auto words = PrintedReport(StateAfter(5, {{ChannelHeight, "0,35"}}), "Урал");
    EXPECT_EQ(LineAt(words, 131.2, 132.8), "0,35");
    EXPECT_EQ(LineAt(words, 131.2, 141.3), "0,555");
    EXPECT_EQ(LineAt(words, 131.2, 185.7), "28,2");
}

TEST_F(ReportPdfTest, CarriesTheTitleAndTheCreator) {
    const QString path = dir.filePath("titled.pdf");
    BuildReport(page, CalculatedState(2), "Урал");
    ASSERT_TRUE(page.PrintToPdf(path));
    const auto info = ReadPdfInfo(path);
    EXPECT_EQ(info.title,
              "Расчет толщины изоляции с целью предотвращения конденсации влаги на поверхности "
              "изоляции");
    EXPECT_TRUE(info.creator.startsWith("Rezadiv ")) << info.creator.toStdString();
}

}  // namespace
}  // namespace rezadiv
