/*
 * Runs calculations, fills report pages from them and compares the fields of the pages, looked up
 * by name, with literal Russian texts. The usual path is a CalcState from CalculatedState or from
 * a run on boxes, then BuildReport on a page made by MakeReportPage, then TextOf. BuildReport
 * fills the page it is given in place, so most tests make a new page for each report, and one
 * reuses a page on purpose to look for leftovers. The parameter tables hold the expected sheets,
 * options, messages and typed digits. Other tests build the same report by two routes and require
 * equal pages, or check the field names against the form.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CalculatedStates.h"
#include "report/ReportContent.h"
#include "report/ReportFormLayout.h"
#include "support/BoxRun.h"

namespace rezadiv {
namespace {

using testing::Calculate;
using testing::CalculatedState;

// It is one space and not an empty string, and the comparisons are exact, so the two are not
// interchangeable in the tables.
constexpr const char* B = " ";  // a field that the type does not use

// Gives UTF-8 bytes, the form in which the expected literals are written, so failures print as
// readable text.
std::string TextOf(const ReportPage& page, const std::string& name) {
    return page.Text(QString::fromStdString(name)).toStdString();
}

// Checks the nine rows of the sheet, used or not: QRN1 to QRN9 hold the captions and QRD1 to QRD9
// the values.
void ExpectRows(const ReportPage& page, const std::array<const char*, 9>& captions,
                const std::array<const char*, 9>& values) {
    // Field names count from 1 and the arrays from 0, hence n - 1. The checks are EXPECT, so one
    // run reports each row that differs.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(TextOf(page, "QRN" + std::to_string(n)), captions[n - 1]) << "row " << n;
        EXPECT_EQ(TextOf(page, "QRD" + std::to_string(n)), values[n - 1]) << "row " << n;
    }
}

// The expected sheet of one type. The arrays have a fixed size and each place must be written out,
// with B for an unused one: a place left out would be a null pointer, which cannot be compared
// with a string.
struct ContentCase {
    const char* name;
    int type;
    const char* heading;
    std::array<const char*, 3> object;  // QRCon, QRStat, QRType
    std::array<const char*, 9> captions;
    std::array<const char*, 9> values;
    std::array<const char*, 6>
        results;  // QRResName, QRRes, QRQDir, QRResQDir, QRQReDir, QRResQReDir
};

void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

// The order must follow ContentCase::results, since the test pairs the two by index. A name moved
// here without its value there would compare the wrong fields.
const std::array<const char*, 6> ResultNames{"QRResName", "QRRes",    "QRQDir",
                                             "QRResQDir", "QRQReDir", "QRResQReDir"};
// Shared by types 1 to 4. Type 5 has a caption of its own, because its thickness holds for the
// supply and the return pipe together.
constexpr const char* ThicknessCaption = "Расчетная толщина тепловой изоляции (мм)";

class BuildReportContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(BuildReportContentTest, FillsEveryFieldOfTheType) {
    const auto& c = GetParam();
    ReportPage page = MakeReportPage();
    // The region is handed over as plain text beside the state, and with no K to name it must
    // reach QRRegion unchanged.
    BuildReport(page, CalculatedState(c.type), "Урал");

    EXPECT_EQ(TextOf(page, "QRRegName"), c.heading);
    EXPECT_EQ(TextOf(page, "QRCon"), c.object[0]);
    EXPECT_EQ(TextOf(page, "QRStat"), c.object[1]);
    EXPECT_EQ(TextOf(page, "QRType"), c.object[2]);
    EXPECT_EQ(TextOf(page, "QRRegion"), "Урал");
    ExpectRows(page, c.captions, c.values);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TextOf(page, ResultNames[i]), c.results[i]) << ResultNames[i];
    }
}

// The report names K of the additional losses when the supports give one
// other than 1: a steel pipe of DN 100 on movable supports, K = 1,2.
TEST(BuildReportTest, NamesKWhenTheSupportsGiveOne) {
    // The page built first is the control: the same state without the supports prints the region
    // alone.
    CalcState state = CalculatedState(1);
    ReportPage start = MakeReportPage();
    BuildReport(start, state, "Урал");
    EXPECT_EQ(TextOf(start, "QRRegion"), "Урал");
    // The flag is set after the calculation and nothing is calculated again, so the K in the
    // region line is taken from the option as it stands when the report is built.
    state.SupportsFlag[1] = 1;
    ReportPage supports = MakeReportPage();
    BuildReport(supports, state, "Урал");
    EXPECT_EQ(TextOf(supports, "QRRegion"), "Урал; K доп. потерь = 1,2");
}

// The texts are compared whole, line breaks and the space after each of them included. Numbers are
// expected with a decimal comma, and inputs keep their own digits: type 5 has 2,0 and 0,555 in
// neighbouring rows.
INSTANTIATE_TEST_SUITE_P(
    Types, BuildReportContentTest,
    ::testing::Values(
        ContentCase{"NormFlux",
                    1,
                    "Расчет толщины изоляции\n по нормам плотности теплового потока",
                    {"Труба", "На открытом воздухе", "Неметаллическое"},
                    {"Диаметр трубопровода (мм)", "Температура теплоносителя (0С)",
                     "Температура окружающего воздуха (0С)", "Число часов работы в год",
                     "Плотность теплового потока (Вт/м)", B, B, B, B},
                    {"108", "150", "5", "не более 5000 часов", "57,0", B, B, B, B},
                    {ThicknessCaption, "48,6", B, B, B, B}},
        ContentCase{"Condensation",
                    2,
                    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на "
                    "поверхности изоляции",
                    {"Труба", "В помещении", "Неметаллическое"},
                    {"Диаметр трубопровода (мм)", "Температура теплоносителя (0С)",
                     "Температура окружающего воздуха (0С)",
                     "Относительная влажность окружающего воздуха (%)", B, B, B, B, B},
                    {"108", "5", "20", "60", B, B, B, B, B},
                    {ThicknessCaption, "4,8", B, B, B, B}},
        ContentCase{"SurfaceTemp",
                    3,
                    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
                    {"Труба", "На открытом воздухе", "Неметаллическое"},
                    {"Диаметр трубопровода (мм)", "Температура теплоносителя (0С)",
                     "Температура окружающего воздуха (0С)",
                     "Заданная температура на поверхности (0С)", B, B, B, B, B},
                    {"108", "150", "20", "45", B, B, B, B, B},
                    {ThicknessCaption, "14,8", B, B, B, B}},
        ContentCase{"Freezing",
                    4,
                    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в "
                    "трубопроводе",
                    {"Труба", "На открытом воздухе", "Неметаллическое"},
                    {"Диаметр трубопровода (мм)", "Толщина стенки трубы (мм)",
                     "Начальная температура воды (0С)", "Температура окружающего воздуха (0С)",
                     "Заданное время прекращения движения воды (час)", B,
                     "Примечание: расчет проводится для стальных трубопроводов", B, B},
                    {"108", "5,0", "10", "-20", "15", B, B, B, B},
                    {ThicknessCaption, "20,1", B, B, B, B}},
        ContentCase{
            "Channel",
            5,
            "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной "
            "канальной прокладки",
            {"Труба (подающая и обратная)", "В непроходном канале", "Неметаллическое"},
            {"Диаметры подающего и обратного трубопроводов (мм)",
             "Температура теплоносителя в подающем трубопроводе (0С)",
             "Температура теплоносителя в обратном трубопроводе (0С)",
             "Глубина заложения канала до оси канала (м)", "Высота канала (м)", "Ширина канала (м)",
             "Температура грунта или окружающего воздуха при глубине заложения менее "
             "0,7м (0С)",
             "Коэффициент теплопроводности грунта (м)", "Число часов работы в год"},
            {"108", "65", "50", "2,0", "0,555", "0,8", "5", "1,8", "не более 5000 часов"},
            {"Расчетная толщина для подающего и обратного трубопроводов (мм)", "30,8",
             "Тепловые потери подающего трубопровода (Вт/м)", "23,2",
             "Тепловые потери обратного трубопровода (Вт/м)", "15,8"}}),
    [](const auto& info) { return info.param.name; });

// The fields that can hold a number in some type. A new numeric field of the sheet has to be added
// here, or the test of the uncalculated page will not look at it.
const std::array<const char*, 12> NumberFields{"QRD1", "QRD2",  "QRD3",      "QRD4",
                                               "QRD5", "QRD6",  "QRD7",      "QRD8",
                                               "QRD9", "QRRes", "QRResQDir", "QRResQReDir"};

class UncalculatedTypeTest : public ::testing::TestWithParam<int> {};

// Only the type is set in the state, so what the page prints comes from a record that no
// calculation has filled.
TEST_P(UncalculatedTypeTest, PrintsZeroForEveryNumberAndSaysNoCalculationRan) {
    CalcState state;
    state.CurCalcType = GetParam();
    ReportPage page = MakeReportPage();
    BuildReport(page, state, "Европейские районы");
    int numbers = 0;
    for (const char* name : NumberFields) {
        const std::string text = TextOf(page, name);
        // Two kinds of text are passed over: the blank of an unused field and the hours option,
        // which names 5000 in words even when nothing was calculated. In type 1 that leaves rows
        // 1, 2, 3 and 5 and the thickness.
        if (text != B && text.find("5000") == std::string::npos) {
            EXPECT_EQ(text, "0,0") << name;
            ++numbers;
        }
    }
    // Without a lower bound, a page with nothing but blanks would skip the comparison for each
    // field and still pass.
    EXPECT_GE(numbers, 4);
    // Its zeros cannot pass for a result.
    EXPECT_EQ(TextOf(page, "QRProduct"), "нет");
    EXPECT_EQ(TextOf(page, "QRMessages"), "Расчет не выполнялся");
}

// The end of Range is exclusive, so this runs types 1 to 5.
INSTANTIATE_TEST_SUITE_P(Types, UncalculatedTypeTest, ::testing::Range(1, 6));

// Every option of a calculated type switched after its calculation: the page
// prints the options as they are now beside the record of the calculation,
// but a channel keeps its own location and cover whatever its flags hold.
struct SwitchedOptionsCase {
    const char* name;
    int type;
    // Only the fields that matter to the case are listed; the others on the page are not checked.
    std::vector<std::pair<const char*, const char*>> printed;  // field of the page, text
};

void PrintTo(const SwitchedOptionsCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchedOptionsTest : public ::testing::TestWithParam<SwitchedOptionsCase> {};

TEST_P(SwitchedOptionsTest, PrintsTheOptionsAsTheyAreNow) {
    const auto& c = GetParam();
    CalcState state = CalculatedState(c.type);
    // The flags are kept per type, so the index is the type itself. They change after the
    // calculation and it is not repeated: type 1 then prints the hours as свыше 5000 часов, while
    // the flux of 57,0 and the thickness of 48,6 stay those of the recorded run.
    state.StatFlag[c.type] = 1;
    state.TypeFlag[c.type] = 1;
    state.TimeFlag[c.type] = 1;
    ReportPage page = MakeReportPage();
    BuildReport(page, state, "Урал");
    for (const auto& [field, text] : c.printed) {
        EXPECT_EQ(TextOf(page, field), text) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, SwitchedOptionsTest,
                         ::testing::Values(SwitchedOptionsCase{"NormFluxRecordOfTheLastCalculation",
                                                               1,
                                                               {{"QRStat", "В помещении"},
                                                                {"QRType", "Металл"},
                                                                {"QRD4", "свыше 5000 часов"},
                                                                {"QRD5", "57,0"},
                                                                {"QRRes", "48,6"}}},
                                           SwitchedOptionsCase{"ChannelKeepsItsOwnLocationAndCover",
                                                               5,
                                                               {{"QRStat", "В непроходном канале"},
                                                                {"QRType", "Неметаллическое"},
                                                                {"QRD9", "свыше 5000 часов"},
                                                                {"QRRes", "30,8"}}}),
                         [](const auto& info) { return info.param.name; });

TEST(BuildReportTest, PrintsTheRecordOfTheTypeOnTheScreen) {
    CalcState state = CalculatedState(1);
    Calculate(state, 2);
    // Calculate leaves the type it ran as the current one, so the state has to be put back to type
    // 1 by hand. The record of type 2 stays in the state beside it.
    state.CurCalcType = 1;
    ReportPage page = MakeReportPage();
    BuildReport(page, state, "Урал");
    // Had the record of type 2 been printed, this row would show its coolant of 5 and row 4 would
    // ask for the humidity.
    EXPECT_EQ(TextOf(page, "QRD2"), "150");
    EXPECT_EQ(TextOf(page, "QRN4"), "Число часов работы в год");
}

TEST(BuildReportTest, EveryCommandOverwritesWhatTheLastOneFilled) {
    // Type 5 goes first because it fills all nine rows and both heat losses, so a field that the
    // next report forgets to blank shows up as a leftover.
    CalcState state = CalculatedState(5);
    ReportPage page = MakeReportPage();
    BuildReport(page, state, "Урал");

    Calculate(state, 4);
    BuildReport(page, state, "Урал");
    ExpectRows(page,
               {"Диаметр трубопровода (мм)", "Толщина стенки трубы (мм)",
                "Начальная температура воды (0С)", "Температура окружающего воздуха (0С)",
                "Заданное время прекращения движения воды (час)", B,
                "Примечание: расчет проводится для стальных трубопроводов", B, B},
               {"108", "5,0", "10", "-20", "15", B, B, B, B});
    EXPECT_EQ(TextOf(page, "QRResName"), ThicknessCaption);
    // Type 4 has no heat losses to print, so the caption and the figure left by the channel must
    // be overwritten with blanks.
    EXPECT_EQ(TextOf(page, "QRQDir"), B);
    EXPECT_EQ(TextOf(page, "QRResQReDir"), B);
    EXPECT_EQ(TextOf(page, "QRCon"), "Труба");

    // The page now carries the note of type 4 in row 7, a row that type 1 does not use and must
    // blank.
    Calculate(state, 1);
    BuildReport(page, state, "Урал");
    EXPECT_EQ(TextOf(page, "QRN7"), B);
}

// The texts are typed into the boxes named by their constants, and a box not listed keeps its
// start value. The product is the block on the cylinder, and the messages are those of the run,
// one to a line.
struct BlockCase {
    const char* name;
    int type;
    std::vector<std::pair<int, std::string>> texts;
    const char* product;
    const char* messages;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

// The calculation as the window runs it on boxes holding the texts typed.
testing::BoxRun RunWith(int type, const testing::BoxTexts& texts) {
    return testing::RunOnBoxes(type, texts);
}

class ReportBlockTest : public ::testing::TestWithParam<BlockCase> {};

// The whole state of the run goes to the report, refused or not, so a refusal must reach
// QRMessages through the state as a warning does.
TEST_P(ReportBlockTest, PrintsTheCylinderAndEveryMessageOfTheRun) {
    const auto& c = GetParam();
    ReportPage page = MakeReportPage();
    BuildReport(page, RunWith(c.type, c.texts).state, "Урал");
    EXPECT_EQ(TextOf(page, "QRProduct"), c.product);
    EXPECT_EQ(TextOf(page, "QRMessages"), c.messages);
    // The version is matched by its shape of three numbers, so a new release does not break the
    // test; the rest of the line is fixed from start to end.
    EXPECT_TRUE(QRegularExpression(R"(^Rezadiv \d+\.\d+\.\d+, расчет по СНиП 41-03-2003$)")
                    .match(page.Text("QRProgram"))
                    .hasMatch())
        << TextOf(page, "QRProgram");
}

// The cylinder and the messages are separate answers. At 300 °C the coolant is over the cylinders'
// limit of 280, yet the calculation itself has nothing to report and its messages stay нет. In the
// channel the losses of 38,8 keep within the norm of 39,0 while the cylinder still does not fit
// in. After a refused calculation no cylinder is named and the reason stands on one line.
INSTANTIATE_TEST_SUITE_P(
    Runs, ReportBlockTest,
    ::testing::Values(
        BlockCase{"NormFlux",
                  1,
                  {{CoolantTemp, "280"}},
                  "Цилиндр 108×70 мм: условие выполняется\n"
                  "q = 98,9 Вт/м (норма 108,0), tпов = 24,4 °C",
                  "нет"},
        // The start screen's coolant of 300 °C is hotter than the cylinders are made for.
        BlockCase{"HotterThanTheCylinders",
                  1,
                  {},
                  "Подбор цилиндра:\n"
                  "цилиндры применяются при температуре среды от −60 до 280 °C",
                  "нет"},
        BlockCase{"ColdPipeNeedsAVapourBarrier",
                  2,
                  {{CoolantTemp, "5"}, {Humidity, "60"}},
                  "Цилиндр 108×20 мм: условие выполняется\n"
                  "tпов = 17,0 °C (точка росы 12,0 °C), q = 9,6 Вт/м\n"
                  "Требуется пароизоляционный слой",
                  "нет"},
        BlockCase{"ChannelWarning",
                  5,
                  {},
                  "Цилиндр 108×30 мм: потери в норме, в канал не входит\n"
                  "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок",
                  "Ширина канала недостаточна"},
        BlockCase{"ChannelTwoWarnings",
                  5,
                  {{ChannelHeight, "0,3"}, {ChannelWidth, "0,5"}},
                  "Цилиндр 108×30 мм: потери в норме, в канал не входит\n"
                  "q1 + q2 = 37,2 Вт/м (норма 39,0), канал узок и низок",
                  "Ширина канала недостаточна\nВысота канала недостаточна"},
        BlockCase{"NoCylinderForThePipe",
                  3,
                  {{GivenSurfaceTemp, "45"}, {CoolantTemp, "150"}, {PipeDiameter, "100"}},
                  "Подбор цилиндра:\nнет цилиндров для диаметра 100 мм",
                  "нет"},
        BlockCase{"Refused",
                  1,
                  {{AirTemp, "300"}},
                  "нет",
                  "Расчет не выполнен: При заданных условиях тепловые потери исключены"},
        BlockCase{"RefusalOfSeveralLines",
                  2,
                  {},
                  "нет",
                  "Расчет не выполнен: При заданном перепаде температур конденсация исключена"}),
    [](const auto& info) { return info.param.name; });

// The sheet states every input with the digits it was typed with, whatever
// they are; the results keep one decimal.
struct TypedInputCase {
    const char* name;
    int type;
    // What is typed, by box, and below it what the sheet must show, by field. The two differ where
    // a text is normalised: "20.25" is expected as 20,25.
    std::vector<std::pair<int, std::string>> texts;
    std::vector<std::pair<const char*, const char*>> printed;  // field of the page, text
};

void PrintTo(const TypedInputCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedInputTest : public ::testing::TestWithParam<TypedInputCase> {};

TEST_P(TypedInputTest, PrintsTheInputsAsTyped) {
    const auto& c = GetParam();
    ReportPage page = MakeReportPage();
    BuildReport(page, RunWith(c.type, c.texts).state, "Урал");
    for (const auto& [field, text] : c.printed) {
        EXPECT_EQ(TextOf(page, field), text) << field;
    }
    // The three result fields are checked in each case, listed or not. A blank, a number with
    // exactly one decimal or не требуется is accepted: 48,6 passes, while 48 or 48,60 would fail.
    for (const char* result : {"QRRes", "QRResQDir", "QRResQReDir"}) {
        EXPECT_TRUE(QRegularExpression(R"(^( |\d+,\d|не требуется)$)")
                        .match(page.Text(QString::fromUtf8(result)))
                        .hasMatch())
            << result << ": " << TextOf(page, result);
    }
}

// "108 (Ду100)" must print as 108, so text after the number is dropped, but "150,0" keeps its zero
// because it was typed. An input is therefore not rounded or reformatted the way a result is.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TypedInputTest,
    ::testing::Values(
        TypedInputCase{"NarrowChannel",
                       5,
                       {{ChannelWidth, "0,555"}, {ChannelHeight, "0,35"}, {ChannelDepth, "1,25"}},
                       {{"QRD4", "1,25"}, {"QRD5", "0,35"}, {"QRD6", "0,555"}}},
        TypedInputCase{"DecimalPointAndTrailingText",
                       3,
                       {{AirTemp, "20.25"}, {PipeDiameter, "108 (Ду100)"}, {CoolantTemp, "150,0"}},
                       {{"QRD1", "108"}, {"QRD2", "150,0"}, {"QRD3", "20,25"}}},
        TypedInputCase{"BareOnesCondensation",
                       2,
                       {{AirTemp, "20"}, {CoolantTemp, "8"}, {Humidity, "20"}},
                       {{"QRD2", "8"},
                        {"QRD3", "20"},
                        {"QRD4", "20"},
                        // The bare pipe stays above the dew point.
                        {"QRRes", "не требуется"}}}),
    [](const auto& info) { return info.param.name; });

// A calculation kept apart from the window (a pipe of a list) prints the same
// sheet as the window's state after the same run.
TEST(BuildReportTest, OneCalculationPrintsTheSamePageAsTheWindowState) {
    // Starts at 1, the first calculation type; CalcTypeCount is one past the last.
    for (int type = 1; type < CalcTypeCount; ++type) {
        // The same two texts go to each type, and whether the run gave a result is not asked: the
        // two pages have to agree either way.
        const testing::BoxRun run = RunWith(type, {{AirTemp, "-20"}, {GivenSurfaceTemp, "45"}});
        ReportPage fromState = MakeReportPage();
        BuildReport(fromState, run.state, "Урал");
        ReportPage fromCalculation = MakeReportPage();
        // The same run put together by hand: its type, the options current in the state, the
        // region and the outcome. Nothing is calculated a second time, so a difference can only
        // come from how the page is filled.
        BuildReport(fromCalculation,
                    ReportCalculation{type, run.state.CurrentOptions(), "Урал", run.outcome, ""});
        // Fields are matched by name and not by position, and a failure names the type and the
        // field.
        for (const ReportField& field : fromState.Fields()) {
            EXPECT_EQ(fromCalculation.Text(field.name), field.text)
                << type << " " << field.name.toStdString();
        }
        EXPECT_EQ(fromCalculation.Title(), fromState.Title());
    }
}

// The tool's report of typed inputs is the page the window prints after the
// same calculation on its boxes; a refused one prints no run in either.
struct TypedReportCase {
    // Texts and values must state the same inputs, once as typed into the boxes and once as
    // numbers, such as "-20" and -20. If they drift apart the test compares two different
    // calculations.
    const char* name;
    int type;
    testing::BoxTexts texts;
    std::map<int, double> values;
};

class TypedReportTest : public ::testing::TestWithParam<TypedReportCase> {};

TEST_P(TypedReportTest, PrintsTheWindowsPage) {
    const auto& c = GetParam();
    // The route without boxes: CalcInputs goes through RunCalculation, and ReportCalculationOf
    // turns the result into what BuildReport takes. Only the type and the listed values are set;
    // the rest stays at the defaults of CalcInputs.
    CalcInputs inputs;
    inputs.type = c.type;
    inputs.values = c.values;
    ReportPage typed = MakeReportPage();
    BuildReport(typed, ReportCalculationOf(RunCalculation(inputs)));
    ReportPage boxed = MakeReportPage();
    // The region is named here because the typed inputs set none, and their default must print as
    // this same text for the pages to match.
    BuildReport(boxed, testing::RunOnBoxes(c.type, c.texts).state, "Европейские районы");
    for (const ReportField& field : boxed.Fields()) {
        EXPECT_EQ(typed.Text(field.name), field.text) << field.name.toStdString();
    }
    EXPECT_EQ(typed.Title(), boxed.Title());
}

// The channel case sets nothing on either side, so it holds the defaults of CalcInputs equal to
// the start texts of the boxes. The coolant of -300 °C lies below absolute zero and covers the
// refused run.
INSTANTIATE_TEST_SUITE_P(
    Runs, TypedReportTest,
    ::testing::Values(
        TypedReportCase{"NormFluxOutdoors", 1, {{AirTemp, "-20"}}, {{AirTemp, -20}}},
        TypedReportCase{"SurfaceTemp", 3, {{GivenSurfaceTemp, "45"}}, {{GivenSurfaceTemp, 45}}},
        TypedReportCase{"ChannelAtItsStart", 5, {}, {}},
        TypedReportCase{"CoolantRefused", 1, {{CoolantTemp, "-300"}}, {{CoolantTemp, -300}}}),
    [](const auto& info) { return info.param.name; });

TEST(BuildReportTest, NamesTheCalculationAndTheProgramAsTheDocument) {
    ReportPage page = MakeReportPage();
    BuildReport(page, CalculatedState(4), "Урал");
    // The title has the words of the heading on one line: the heading breaks the line before a
    // space, so leaving out the breaks gives single spaces.
    EXPECT_EQ(page.Title(),
              "Расчет толщины изоляции с целью предотвращения замерзания воды в трубопроводе");
    // Only the start is compared, as the version follows it.
    EXPECT_TRUE(page.Creator().startsWith("Rezadiv ")) << page.Creator().toStdString();
}

// The page's print lays out the same fields by their names: a name the form
// lacks would be dropped without a word on the desktop's sheet.
TEST(BuildReportTest, EveryTextItFillsAndEveryStaticTextIsAFieldOfTheForm) {
    const ReportPage page = MakeReportPage();
    // Unlike the loop over calculated types above, this one also takes type 0, since the names
    // filled for it must be on the form as well.
    for (int type = 0; type < CalcTypeCount; ++type) {
        ReportCalculation calculation;
        calculation.type = type;
        for (const ReportFieldText& field : ReportFieldTexts(calculation)) {
            const ReportField* onForm = page.Field(QString::fromUtf8(field.name));
            // Stops the test here, because the next check reads through the pointer.
            ASSERT_NE(onForm, nullptr) << field.name;
            // The page is fresh and nothing has been built on it, so a text found here belongs to
            // the form. A field is either filled by the report or static, and filling a static one
            // would overwrite its text.
            EXPECT_TRUE(onForm->text.isEmpty()) << field.name << " is a static text";
        }
    }
    // The other direction: each static text of the table must be on the form under its name and
    // with the same wording.
    for (const ReportFormText& text : ReportFormTexts) {
        const ReportField* onForm = page.Field(QString::fromUtf8(text.name));
        ASSERT_NE(onForm, nullptr) << text.name;
        EXPECT_EQ(onForm->text.toStdString(), text.text);
    }
    // The lookup gives the static text by name, its trailing space included, and an empty string
    // for a field such as QRRes that the report fills.
    EXPECT_EQ(std::string(ReportFormTextOf("QRDate")), "Дата: ");
    EXPECT_EQ(std::string(ReportFormTextOf("QRRes")), "");
}

}  // namespace
}  // namespace rezadiv
