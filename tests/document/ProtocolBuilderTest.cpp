#include "document/ProtocolBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/ProtocolText.h"

namespace rezadiv {
namespace {

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class ProtocolNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ProtocolNumberTest, KeepsSixSignificantDigits) {
    EXPECT_EQ(ProtocolNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ProtocolNumberTest,
    ::testing::Values(NumberCase{"Conductivity", 0.041, "0,041"},
                      NumberCase{"Rounded", 58.56412345, "58,5641"},
                      NumberCase{"NegativeWhole", -23.0, "−23"},
                      NumberCase{"Hours", 8760.0, "8760"},
                      NumberCase{"Large", 123456789.4, "123456789"},
                      NumberCase{"SmallResidual", 0.00000616039, "0,00000616039"},
                      NumberCase{"RoundsUpADigit", 0.99999951, "1"},
                      NumberCase{"NegativeSmall", -0.0001234567, "−0,000123457"},
                      NumberCase{"Negligible", 1e-13, "0"}, NumberCase{"NegativeZero", -0.0, "0"},
                      NumberCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "—"}),
    [](const auto& info) { return info.param.name; });

TEST(StepLineTest, NamesKOfTheSupportsInTheFirstTerm) {
    const TraceStep step{StepId::NormFluxFirstTermWithLosses,
                         {{Term::PipeDiameter, 0.108},
                          {Term::Lambda, 0.041},
                          {Term::LossFactor, 1.2},
                          {Term::CoolantTemp, 150.0},
                          {Term::AirTemp, 5.9},
                          {Term::Norm, 50.0}},
                         {Term::FirstTerm, -1.3347036}};
    EXPECT_EQ(StepLine(step),
              "Первый член уравнения: a = ln d + 2π·λ·k·(t_w − t_e) / q_н = "
              "ln 0,108 + 2π·0,041·1,2·(150 − 5,9) / 50 = −1,3347");
}

TEST(StepLineTest, PutsTheFiguresInAndBracketsANegativeOne) {
    const TraceStep step{StepId::NormFluxFirstTerm,
                         {{Term::PipeDiameter, 0.159},
                          {Term::Lambda, 0.0398},
                          {Term::CoolantTemp, 130.0},
                          {Term::AirTemp, -5.0},
                          {Term::Norm, 53.4}},
                         {Term::FirstTerm, -1.2066512}};
    EXPECT_EQ(StepLine(step),
              "Первый член уравнения: a = ln d + 2π·λ·(t_w − t_e) / q_н = "
              "ln 0,159 + 2π·0,0398·(130 − (−5)) / 53,4 = −1,20665");
}

TEST(StepLineTest, AFigureFromATableNamesWhereItWasLookedUp) {
    const TraceStep step{StepId::TableNorm,
                         {{Term::NominalBore, 0.15}, {Term::CoolantTemp, 130.0}},
                         {Term::TableNorm, 53.4}};
    EXPECT_EQ(StepLine(step),
              "Нормированная плотность теплового потока по таблице: q_т = 53,4 Вт/м "
              "(при d_у = 0,15 м; t_w = 130 °C)");
}

// A pipe outdoors under a metal cover, working over 5000 hours a year.
PipeRow Row(std::string mark, PipeInputs::Map values, double length = 48.0) {
    PipeRow row;
    row.mark = std::move(mark);
    row.lengthM = length;
    row.calculation = Calculation::AllCriteria;
    row.inputs.values = std::move(values);
    row.inputs.values.emplace(InputId::LossK, 1.0);  // the norms as the figures were worked out
    row.inputs.indoors = false;
    row.inputs.metalCover = true;
    row.inputs.over5000Hours = true;
    return row;
}

std::vector<std::string> TextsOf(const ProtocolContent& content, ProtocolBlockKind kind) {
    std::vector<std::string> texts;
    for (const ProtocolBlock& b : content.blocks) {
        if (b.kind == kind) {
            texts.push_back(b.text);
        }
    }
    return texts;
}

bool AnyTextHolds(const ProtocolContent& content, const std::string& part) {
    for (const ProtocolBlock& b : content.blocks) {
        if (b.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The table right under a heading.
const ProtocolTable& TableUnder(const ProtocolContent& content, const std::string& heading) {
    for (std::size_t i = 0; i + 1 < content.blocks.size(); ++i) {
        if (content.blocks[i].text == heading) {
            return content.blocks[i + 1].table;
        }
    }
    static const ProtocolTable none;
    return none;
}

const ProtocolTable& SummaryTable(const ProtocolContent& content) {
    return TableUnder(content, "4. Сводная таблица трубопроводов");
}

ProtocolContent ProtocolOf(const std::vector<PipeRow>& rows) {
    std::vector<ProtocolPipe> pipes;
    for (const PipeRow& row : rows) {
        pipes.push_back(ProtocolPipeOf(row, nullptr));
    }
    const ProtocolHeading heading{"Котельная", "Иванов И. И.", "Петров П. П.", "19.12.2026",
                                  nullptr};
    return BuildProtocol(heading, pipes);
}

TEST(BuildProtocolTest, StatesEveryStepTheGoverningCriterionAndTheCylinder) {
    const ProtocolContent content = ProtocolOf(
        {Row("Т1", {{InputId::Air, -5.0}, {InputId::Diameter, 159.0}, {InputId::Coolant, 130.0}})});
    EXPECT_EQ(content.object, "Котельная");
    EXPECT_EQ(content.date, "19.12.2026");
    EXPECT_EQ(TextsOf(content, ProtocolBlockKind::Title),
              std::vector<std::string>{"Расчет толщины тепловой изоляции трубопроводов"});
    const std::vector<std::string> headings = TextsOf(content, ProtocolBlockKind::Heading);
    const std::vector<std::string> expected{
        "1. Нормативная база",   "2. Теплоизоляционный материал",    "3. Расчет",
        "3.1. Трубопровод Т1",   "4. Сводная таблица трубопроводов", "5. Сводка материалов",
        "6. Годовые теплопотери"};
    EXPECT_EQ(headings, expected);
    EXPECT_TRUE(AnyTextHolds(
        content, "Расчет: по всем критериям; наружный диаметр трубы 159 мм; длина 48 м"));
    EXPECT_TRUE(AnyTextHolds(content, "СНиП 41-03-2003"));
    EXPECT_TRUE(AnyTextHolds(content, "СП 131.13330.2025"));
    EXPECT_TRUE(AnyTextHolds(content,
                             "Средняя температура слоя изоляции: t_m = t_w / 2 = 130 / 2 = 65 °C"));
    EXPECT_TRUE(AnyTextHolds(
        content, "λ = λ_0 + k·(t_m − t_0) = 0,038 + 0,00012·(65 − 50) = 0,0398 Вт/(м·°C)"));
    EXPECT_TRUE(AnyTextHolds(content,
                             "Норма плотности теплового потока: q_н = K·q_т = 1·53,4 = 53,4 Вт/м"));
    EXPECT_TRUE(AnyTextHolds(content, "Определяющий критерий: по нормам теплового потока"));
    EXPECT_TRUE(AnyTextHolds(content, "Критерий не применяется: трубопровод не в помещении"));
    EXPECT_TRUE(AnyTextHolds(content, "Принят цилиндр 159×70 мм"));
    EXPECT_TRUE(AnyTextHolds(content, "Вт/м; норма q_н = 53,4 Вт/м; q ≤ q_н: условие выполняется"));
    EXPECT_FALSE(AnyTextHolds(content, "не завершен"));
    const ProtocolTable& summary = SummaryTable(content);
    ASSERT_EQ(summary.rows.size(), 1u);
    EXPECT_EQ(summary.rows[0], (std::vector<std::string>{"Т1", "по нормам теплового потока",
                                                         "68,7234", "159×70", "40", "2,41727"}));
}

TEST(BuildProtocolTest, ACalculationWithoutALengthOrdersNoCount) {
    PipeRow row =
        Row("", {{InputId::Air, -5.0}, {InputId::Diameter, 159.0}, {InputId::Coolant, 130.0}});
    // All year round, 8760 h: the hours option alone would not say them.
    row.inputs.heatingSeason = false;
    const ProtocolPipe pipe =
        ProtocolPipeOfRun(RunPipeCalculation(row.calculation, row.inputs, true), OptionChoices{});
    const ProtocolContent content = BuildProtocol({}, {pipe});
    EXPECT_TRUE(AnyTextHolds(content, "Принят цилиндр 159×70 мм"));
    EXPECT_TRUE(
        AnyTextHolds(content, "Количество цилиндров не определено: длина трубопровода не задана."));
    EXPECT_TRUE(AnyTextHolds(content, "Годовые теплопотери на 1 м трубопровода"));
}

TEST(BuildProtocolTest, AnIncompleteCalculationNeverReadsAsAResult) {
    // No norm is tabled for a pipe of 100 mm: the norms stop.
    const ProtocolContent content = ProtocolOf(
        {Row("Т9", {{InputId::Air, 5.0}, {InputId::Diameter, 100.0}, {InputId::Coolant, 130.0}})});
    const std::vector<std::string> warnings = TextsOf(content, ProtocolBlockKind::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("Расчет не завершен: по нормам теплового потока"),
              std::string::npos);
    EXPECT_NE(warnings.back().find("Толщина изоляции не определена"), std::string::npos);
    EXPECT_FALSE(AnyTextHolds(content, "Толщина изоляции δ ="));
    EXPECT_FALSE(AnyTextHolds(content, "Определяющий критерий"));
    EXPECT_FALSE(AnyTextHolds(content, "Принят цилиндр"));
    const ProtocolTable& summary = SummaryTable(content);
    ASSERT_EQ(summary.rows.size(), 1u);
    EXPECT_EQ(summary.rows[0],
              (std::vector<std::string>{"Т9", "Расчет не завершен", "—", "—", "—", "—"}));
}

// Two pipes of one size make one line of the materials; a pipe whose
// calculation stopped orders nothing.
TEST(BuildProtocolTest, TheMaterialsSumEachSizeOnce) {
    const PipeRow pipe =
        Row("Т1", {{InputId::Air, -5.0}, {InputId::Diameter, 159.0}, {InputId::Coolant, 130.0}});
    PipeRow twin = pipe;
    twin.mark = "Т2";
    const ProtocolContent content = ProtocolOf(
        {pipe,
         Row("Т9", {{InputId::Air, 5.0}, {InputId::Diameter, 100.0}, {InputId::Coolant, 130.0}}),
         twin});
    // A ring from 159 to 299 mm along 48 m of each pipe.
    EXPECT_EQ(TableUnder(content, "5. Сводка материалов").rows,
              (std::vector<std::vector<std::string>>{{"159×70", "80", "4,83453"},
                                                     {"Итого", "80", "4,83453"}}));
}

// A pipe of one calculation is checked by the other criteria that apply to
// it; the protocol states the check and warns of each criterion failed, and
// the pipe's annual loss follows at the norms' conditions. Steam of 180 °C
// over 5000 hours a year: the norm of DN 125 indoors, 53 + 19·30/50 =
// 64,4 W/m, asks for 61,567 mm by hand; its 133×40 loses 160 /
// (ln(0,213/0,133)/(2π·0,0458) + 1/(6π·0,213)) = 84,8538 W/m.
TEST(BuildProtocolTest, APipeOfOneCalculationStatesTheOtherCriteria) {
    PipeRow steam = Row("П-1",
                        {{InputId::Air, 20.0},
                         {InputId::Diameter, 133.0},
                         {InputId::Coolant, 180.0},
                         {InputId::Surface, 45.0}},
                        15.6);
    steam.calculation = Calculation::SurfaceTemp;
    steam.inputs.indoors = true;
    // All year round: the hours option alone would not say the 8760 h.
    steam.inputs.heatingSeason = false;
    PipeRow outdoors =
        Row("Т1", {{InputId::Air, 5.0}, {InputId::Diameter, 108.0}, {InputId::Coolant, 150.0}});
    outdoors.calculation = Calculation::NormFlux;
    const ProtocolContent content = ProtocolOf({steam, outdoors});
    EXPECT_EQ(TextsOf(content, ProtocolBlockKind::Warning),
              std::vector<std::string>{"Проверка по другим применимым критериям: не выполняется "
                                       "по нормам теплового потока: требуется 61,6 мм."});
    EXPECT_TRUE(AnyTextHolds(content,
                             "Проверка по другим применимым критериям (по температуре "
                             "поверхности): выполняется."));
    EXPECT_TRUE(AnyTextHolds(content,
                             "Годовые теплопотери: Q = q·L·n·k / 10⁶ = "
                             "84,8538·15,6·8760·1 / 10⁶ = 11,5958 МВт·ч"));
}

// The protocol states the table of the norms, the hours that chose it and
// the medium the norms took: Якутск's heating period is 249 days × 24 =
// 5976 h, over 5000; a water main takes the norms at its mean of 90 °C; a
// pipe whose table is not known states none.
TEST(BuildProtocolTest, StatesTheTableTheHoursAndTheMediumOfTheNorms) {
    PipeRow yakutsk = Row("Т1", {{InputId::Diameter, 108.0}, {InputId::Coolant, 150.0}});
    yakutsk.inputs.over5000Hours.reset();
    yakutsk.inputs.heatingSeason = true;
    PipeRow main = Row("Т2", {{InputId::Air, 5.0},
                              {InputId::Diameter, 219.0},
                              {InputId::Coolant, 150.0},
                              {InputId::CoolantNorms, 90.0}});
    main.inputs.over5000Hours.reset();
    PipeRow unknown = Row("Т3", {{InputId::Air, 5.0}, {InputId::Diameter, 108.0},
                                 {InputId::Coolant, 150.0}});
    unknown.inputs.over5000Hours.reset();
    unknown.inputs.heatingSeason = true;
    const ProtocolContent content = BuildProtocol(
        {"Котельная", "", "", "19.12.2026", FindStation(424)},
        {ProtocolPipeOf(yakutsk, FindStation(424)), ProtocolPipeOf(main, nullptr),
         ProtocolPipeOf(unknown, nullptr)});
    EXPECT_TRUE(AnyTextHolds(content,
                             "Таблица норм: свыше 5000 часов в год (таблица 2 СП 61.13330.2012), "
                             "выбрана по числу часов работы: 5976 ч в год (отопительный период, "
                             "Якутск: 249 сут × 24); температура теплоносителя для норм 150 °C"));
    EXPECT_TRUE(AnyTextHolds(content,
                             "Таблица норм: свыше 5000 часов в год (таблица 2 СП 61.13330.2012), "
                             "выбрана по числу часов работы: 8760 ч в год (круглый год); "
                             "температура теплоносителя для норм 90 °C"));
    EXPECT_EQ(std::count_if(content.blocks.begin(), content.blocks.end(),
                            [](const ProtocolBlock& b) {
                                return b.text.starts_with("Таблица норм:");
                            }),
              2);
}

TEST(BuildProtocolTest, TheRunItStatesIsTheRunTheListHolds) {
    const PipeRow row = Row("Т2", {{InputId::Air, 20.0},
                                   {InputId::Diameter, 57.0},
                                   {InputId::Coolant, 5.0},
                                   {InputId::Humidity, 20.0}});
    PipeRow indoors = row;
    indoors.inputs.indoors = true;
    const ProtocolPipe pipe = ProtocolPipeOf(indoors, nullptr);
    const PipeResult listed = ComputeRow(indoors);
    EXPECT_EQ(pipe.result.thicknessM, listed.thicknessM);
    EXPECT_EQ(pipe.result.product.cylinder, listed.product.cylinder);
    EXPECT_EQ(pipe.result.cylinders, listed.cylinders);
    for (const CriterionRun& c : pipe.result.run.criteria) {
        EXPECT_EQ(c.Applies(), !c.trace.entries.empty()) << c.type;
    }
}

}  // namespace
}  // namespace rezadiv

namespace rezadiv {
namespace {

TEST(ProtocolDateTextTest, WritesDayMonthAndYearInTheRussianOrder) {
    EXPECT_EQ(ProtocolDateText(2026, 12, 19), "19.12.2026");
    EXPECT_EQ(ProtocolDateText(2027, 1, 5), "05.01.2027");
}

}  // namespace
}  // namespace rezadiv
