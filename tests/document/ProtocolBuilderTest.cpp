/*
 * Checks the wording of the thickness protocol from the smallest piece up: single numbers,
 * quantities with units, one step as a line, the passes of an iteration, then whole protocols. For
 * the whole ones ProtocolPipeOf calculates a PipeRow and BuildProtocol turns the pipes into a flat
 * list of blocks, which the helpers search by kind, by part of a text or by the heading above a
 * table. The expectations are literal text with figures in it, so a change in the calculation
 * shows here as well as a change of wording.
 */
#include "document/ProtocolBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document/ProtocolText.h"

namespace rezadiv {
namespace {

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores and wants no duplicates within a table. The text is compared whole, so the comma,
// the minus sign and the dash all count.
struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

// A figure as the designer gave it.
class GivenNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Digits count from the first that is not zero, so 0,00000616039 keeps all of its own, and the
// whole part is kept even past six: 123456789. Trailing zeros go after rounding: 0,99999951
// becomes 1,00000 and is written 1. A size of 1e-13 reads as 0, a zero has no minus, and NaN gives
// a dash.
TEST_P(GivenNumberTest, KeepsSixSignificantDigits) {
    EXPECT_EQ(GivenNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, GivenNumberTest,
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

// A figure the method worked out: four significant digits, the whole part kept.
class ProtocolNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Rounding may lengthen the whole part, as 9,99996 does in becoming 10, and 123456,7 is rounded at
// the unit, not to 123500. The sign depends on the rounded figure, so −1e-13 reads as 0 without a
// minus.
TEST_P(ProtocolNumberTest, KeepsFourSignificantDigits) {
    EXPECT_EQ(ProtocolNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ProtocolNumberTest,
    ::testing::Values(NumberCase{"Conductivity", 0.0410, "0,041"},
                      NumberCase{"FirstTerm", -1.5742186, "−1,574"},
                      NumberCase{"Diameter", 0.20432871, "0,2043"},
                      NumberCase{"Rounded", 58.56412345, "58,56"},
                      NumberCase{"WholePartKept", 123456.7, "123457"},
                      NumberCase{"Hours", 8760.0, "8760"},
                      NumberCase{"RoundsUpADigit", 9.99996, "10"},
                      NumberCase{"NegativeSmall", -0.0001234567, "−0,0001235"},
                      NumberCase{"NegativeRoundsToZero", -1e-13, "0"},
                      NumberCase{"Infinite", std::numeric_limits<double>::infinity(), "—"}),
    [](const auto& info) { return info.param.name; });

// A thickness to 0,1 mm, the zero kept.
TEST(ProtocolMillimetresTest, WritesATenthOfAMillimetre) {
    // The input is in metres: 0,0687234 m is 68,7234 mm and gives 68,7. A value of −0,03 mm rounds
    // to zero and must lose its minus, while −12,3 keeps it.
    const std::vector<std::pair<double, const char*>> cases{
        {0.0687234, "68,7"}, {0.048151, "48,2"}, {0.05, "50,0"},
        {0.00849, "8,5"},    {-0.00003, "0,0"},  {-0.0123, "−12,3"}};
    for (const auto& [metres, text] : cases) {
        EXPECT_EQ(ProtocolMillimetres(metres), text) << metres;
    }
}

TEST(ProtocolQuantityTest, StatesPressuresInPascalsAndTheThicknessInMillimetres) {
    // The term decides the unit and the rounding. Pressures are held in mm Hg, so 4,579·133,3224 =
    // 610,48 is written as 610,5 Па with the held figure in brackets; the thickness is held in
    // metres. The first term has no unit and stays a bare number.
    const std::vector<std::pair<TraceValue, const char*>> cases{
        // 17,54 mm Hg × 133,3224 Pa = 2338,47 Pa.
        {{Term::SaturationPressure, 17.54}, "2338 Па (17,54 мм рт. ст.)"},
        {{Term::VapourPressure, 4.579}, "610,5 Па (4,579 мм рт. ст.)"},
        {{Term::Thickness, 0.0481501}, "48,2 мм"},
        {{Term::SurfaceAlpha, 29.0}, "29 Вт/(м²·°C)"},
        {{Term::FirstTerm, -1.2066512}, "−1,207"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ProtocolQuantity(value), text);
    }
}

TEST(StepLineTest, NamesKOfTheSupportsInTheFirstTerm) {
    // By hand: ln 0,108 = −2,2256 and 2π·0,041·1,2·144,1 / 50 = 0,8909, together −1,3347. This
    // step id has a formula with K in it; the one of NormFluxFirstTerm below has none.
    const TraceStep step{StepId::NormFluxFirstTermWithLosses,
                         {{Term::PipeDiameter, 0.108},
                          {Term::Lambda, 0.041},
                          {Term::LossFactor, 1.2},
                          {Term::CoolantTemp, 150.0},
                          {Term::AirTemp, 5.9},
                          {Term::Norm, 50.0}},
                         {Term::FirstTerm, -1.3347036}};
    EXPECT_EQ(StepLine(step),
              "Первый член уравнения: a = ln d + 2π·λ·K·(t_{w} − t_{e}) / q_{н} = "
              "ln 0,108 + 2π·0,041·1,2·(150 − 5,9) / 50 = −1,335");
}

TEST(StepLineTest, PutsTheFiguresInAndBracketsANegativeOne) {
    // The minus before the air temperature meets a negative figure, so −5 needs its brackets: 130
    // − (−5) = 135. By hand ln 0,159 = −1,8389 and 2π·0,0398·135 / 53,4 = 0,6322, together
    // −1,2067.
    const TraceStep step{StepId::NormFluxFirstTerm,
                         {{Term::PipeDiameter, 0.159},
                          {Term::Lambda, 0.0398},
                          {Term::CoolantTemp, 130.0},
                          {Term::AirTemp, -5.0},
                          {Term::Norm, 53.4}},
                         {Term::FirstTerm, -1.2066512}};
    EXPECT_EQ(StepLine(step),
              "Первый член уравнения: a = ln d + 2π·λ·(t_{w} − t_{e}) / q_{н} = "
              "ln 0,159 + 2π·0,0398·(130 − (−5)) / 53,4 = −1,207");
}

TEST(StepLineTest, AFigureFromATableNamesWhereItWasLookedUp) {
    // A figure that was looked up has no formula to fill in, so the result comes first and the
    // inputs follow as the key of the lookup, each with its symbol and unit.
    const TraceStep step{StepId::TableNorm,
                         {{Term::NominalBore, 0.15}, {Term::CoolantTemp, 130.0}},
                         {Term::TableNorm, 53.4}};
    EXPECT_EQ(StepLine(step),
              "Нормированная плотность теплового потока по таблице: q_{т} = 53,4 Вт/м "
              "(при d_{у} = 0,15 м; t_{w} = 130 °C)");
}

// A pressure goes into a formula in pascals: 17,54 mm Hg is 2338,47 Pa, and
// 60 % of it 1403,08 Pa, 10,524 mm Hg.
TEST(StepLineTest, PutsPressuresInInPascals) {
    // The step holds both pressures in mm Hg and they are converted when the line is written. Only
    // the result repeats its mm Hg in brackets; inside the formula the pascals stand alone.
    const TraceStep step{StepId::VapourPressure,
                         {{Term::SaturationPressure, 17.54}, {Term::Humidity, 60.0}},
                         {Term::VapourPressure, 10.524}};
    EXPECT_EQ(StepLine(step),
              "Парциальное давление водяного пара в воздухе: e = E·φ / 100 = 2338·60 / 100 = "
              "1403 Па (10,52 мм рт. ст.)");
}

// A formula whose symbols carry marks of their own, and a mark outside any
// symbol: each symbol is found whole and the figure put in its place.
TEST(StepLineTest, FindsSymbolsWithTheirSubscriptsAndKeepsOtherMarks) {
    // The width and the height each stand twice in the formula, and both places must get the
    // figure. By hand: 1,3 / (2π·11·0,4) = 1,3 / 27,646 = 0,047023.
    const TraceStep step{StepId::ChannelResistance,
                         {{Term::ChannelWidth, 0.8}, {Term::ChannelHeight, 0.5},
                          {Term::ChannelAlpha, 11.0}},
                         {Term::ChannelResistance, 0.0470231}};
    EXPECT_EQ(StepLine(step),
              "Термическое сопротивление теплоотдаче от воздуха к стенке канала: R_{к} = "
              "(b_{к} + h_{к}) / (2π·α_{к}·b_{к}·h_{к}) = (0,8 + 0,5) / (2π·11·0,8·0,5) = "
              "0,04702 м·°C/Вт");
}

// The passes of each iteration with the digits of their columns.
TEST(IterationRowsTest, WritesEachColumnToTheDigitsThatTellThePassesApart) {
    // Diameters get a fixed number of decimals, zeros included: six in the plain iteration, where
    // 0,2964468 becomes 0,296447, and nine in the bracket, where 0,159 becomes 0,159000000. The
    // residual of the first keeps three significant digits. In the channel balance 0,0371234 is
    // cut to 0,03712, while 0,254321 keeps all six decimals.
    const std::vector<std::pair<TraceIteration, std::vector<std::string>>> cases{
        {{IterationId::OuterDiameter, {{{15.0, 0.296441, 0.2964468, 0.00000616039}}}},
         {"15", "0,296441", "0,296447", "0,00000616"}},
        {{IterationId::OuterDiameterBracket, {{{1.0, 0.159, 0.2345678912, -0.5}}}},
         {"1", "0,159000000", "0,234567891", "−0,5"}},
        {{IterationId::ChannelBalance,
          {{{3.0, 12.3456, 40.12345, 30.5, 0.0371234, 0.0360001, 0.254321, 1.76049, 0.00512}}}},
         {"3", "12,35", "40,12", "30,5", "0,03712", "0,036", "0,254321", "1,76", "0,00512"}},
    };
    for (const auto& [iteration, row] : cases) {
        EXPECT_EQ(IterationRows(iteration), std::vector<std::vector<std::string>>{row});
    }
}

// A pipe outdoors under a metal cover, working over 5000 hours a year.
PipeRow Row(std::string mark, PipeInputs::Map values, double length = 48.0) {
    PipeRow row;
    row.mark = std::move(mark);
    row.lengthM = length;
    row.calculation = Calculation::AllCriteria;
    row.inputs.values = std::move(values);
    // The value is added only where the caller gave none, so a test that passes a LossK of its
    // own, such as 1,2, keeps it.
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

// Only the texts of the blocks are searched, not the cells of tables; a figure that stands in a
// table is checked through TableUnder.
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
    // The bound leaves a block after the heading to read, and it also holds for an empty list,
    // where size() − 1 would wrap around.
    for (std::size_t i = 0; i + 1 < content.blocks.size(); ++i) {
        if (content.blocks[i].text == heading) {
            return content.blocks[i + 1].table;
        }
    }
    // The function returns a reference, so the empty table must outlive the call; a missing
    // heading then shows as a table without rows. The other return points into content, which the
    // caller has to keep alive.
    static const ProtocolTable none;
    return none;
}

const ProtocolTable& SummaryTable(const ProtocolContent& content) {
    return TableUnder(content, "4. Сводная таблица трубопроводов");
}

// Each row is calculated on its own and keeps its place in the order. No station goes with the
// rows or the heading, and the rows sent through here bring their own air temperature.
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
    // By hand: λ = 0,0398 and an outdoor α of 29 give ln D = −1,2067 − 2·0,0398 / (29·D), so D =
    // 0,2964 m and δ = (0,2964 − 0,159) / 2 = 68,7 mm. The cylinder must be no thinner, hence 70
    // mm.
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
                             "Средняя температура слоя изоляции: t_{m} = t_{w} / 2 = 130 / 2 = 65 °C"));
    EXPECT_TRUE(AnyTextHolds(content,
                             "λ = λ_{0} + k_{λ}·(t_{m} − t_{0}) = 0,038 + 0,00012·(65 − 50) = "
                             "0,0398 Вт/(м·°C)"));
    EXPECT_TRUE(AnyTextHolds(
        content, "Норма плотности теплового потока: q_{н} = K_{р}·q_{т} = 1·53,4 = 53,4 Вт/м"));
    EXPECT_TRUE(AnyTextHolds(content, "Требуемая толщина изоляции по критерию: δ = 68,7 мм"));
    EXPECT_TRUE(AnyTextHolds(content, "Определяющий критерий: по нормам теплового потока"));
    // A criterion that does not apply is still stated, together with the reason.
    EXPECT_TRUE(AnyTextHolds(content, "Критерий не применяется: трубопровод не в помещении"));
    EXPECT_TRUE(AnyTextHolds(content, "Принят цилиндр 159×70 мм"));
    // The flow itself is left out of the expected part. With D = 0,299 m it is 135 /
    // (ln(0,299/0,159)/(2π·0,0398) + 1/(29π·0,299)), about 52,7 W/m and so under the norm.
    EXPECT_TRUE(
        AnyTextHolds(content, "Вт/м; норма q_{н} = 53,4 Вт/м; q ≤ q_{н}: условие выполняется"));
    EXPECT_FALSE(AnyTextHolds(content, "не завершен"));
    const ProtocolTable& summary = SummaryTable(content);
    // ASSERT stops the test here; without a row, rows[0] below would read outside the vector.
    ASSERT_EQ(summary.rows.size(), 1u);
    // The thickness column holds the required 68,7 mm, not the 70 mm of the cylinder. 48 m in 40
    // cylinders is 1,2 m each, and the volume is π/4·(0,299² − 0,159²)·48 = 2,417 m³.
    EXPECT_EQ(summary.rows[0], (std::vector<std::string>{"Т1", "по нормам теплового потока",
                                                         "68,7", "159×70", "40", "2,417"}));
}

// The position of the first block that holds the text; the count of blocks
// when none does.
std::size_t IndexOf(const ProtocolContent& content, const std::string& part) {
    for (std::size_t i = 0; i < content.blocks.size(); ++i) {
        if (content.blocks[i].text.find(part) != std::string::npos) {
            return i;
        }
    }
    return content.blocks.size();
}

// The regional coefficient, the additional losses and the slope of the
// conductivity law each have a symbol of their own; the balance stands
// before the first figure of the method and names K, here 1,2.
TEST(BuildProtocolTest, NamesTheThreeCoefficientsEachWithASymbolOfItsOwn) {
    PipeRow row = Row("Т1", {{InputId::Air, -5.0},
                             {InputId::Diameter, 159.0},
                             {InputId::Coolant, 130.0},
                             {InputId::LossK, 1.2}});
    row.calculation = Calculation::NormFlux;
    const ProtocolContent content = ProtocolOf({row});
    EXPECT_TRUE(AnyTextHolds(content, "Коэффициент, учитывающий район строительства: K_{р} = 1"));
    EXPECT_TRUE(
        AnyTextHolds(content, "Коэффициент дополнительных потерь через опоры и арматуру: K = 1,2"));
    EXPECT_TRUE(AnyTextHolds(content, "λ = λ_{0} + k_{λ}·(t_{m} − t_{0}) = "));
    EXPECT_TRUE(AnyTextHolds(content, "a = ln d + 2π·λ·K·(t_{w} − t_{e}) / q_{н} = "));
    // Solved for ln D, the balance gives a = ln d + 2π·λ·K·(t_{w} − t_{e}) / q_{н} and b = 2·λ /
    // α. D stays on both sides, which is why the method has to iterate.
    const std::string balance =
        "Уравнение баланса: тепловой поток через слой изоляции и от его поверхности к воздуху с "
        "дополнительными потерями равен норме: K·π·(t_{w} − t_{e}) / (ln(D / d) / (2·λ) + "
        "1 / (α·D)) = q_{н}; отсюда ln D = a − b / D";
    const std::size_t at = IndexOf(content, balance);
    // IndexOf gives the count of blocks when it finds nothing, so the test must stop before that
    // is used as an index.
    ASSERT_LT(at, content.blocks.size());
    // The search proves only that the block contains the balance. Equality shows that nothing
    // follows it, so with K = 1,2 the ending about K = 1 is absent.
    EXPECT_EQ(content.blocks[at].text, balance);
    EXPECT_LT(at, IndexOf(content, "Коэффициент теплоотдачи от поверхности изоляции: α ="));
    // Without supports the steps leave K out: the balance says it is 1.
    row.inputs.values[InputId::LossK] = 1.0;
    EXPECT_TRUE(AnyTextHolds(ProtocolOf({row}), balance + "; K = 1"));
}

TEST(BuildProtocolTest, ACalculationWithoutALengthOrdersNoCount) {
    PipeRow row =
        Row("", {{InputId::Air, -5.0}, {InputId::Diameter, 159.0}, {InputId::Coolant, 130.0}});
    // All year round, 8760 h: the hours option alone would not say them.
    row.inputs.heatingSeason = false;
    // Only the calculation and the inputs go into the run, so the 48 m that Row fills in by
    // default do not reach the protocol.
    const ProtocolPipe pipe =
        ProtocolPipeOfRun(RunPipeCalculation(row.calculation, row.inputs, true), OptionChoices{});
    const ProtocolContent content = BuildProtocol({}, {pipe});
    // The size needs no length and is still stated. What needs one is the count, which is declared
    // undetermined, and the annual loss, which is given for one metre.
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
    // back() on an empty vector is undefined, so the test stops here if no warning came.
    ASSERT_FALSE(warnings.empty());
    // Both parts are looked for in the same block, the last warning: the criterion that stopped
    // and the missing thickness must be told together.
    EXPECT_NE(warnings.back().find("Расчет не завершен: по нормам теплового потока"),
              std::string::npos);
    EXPECT_NE(warnings.back().find("Толщина изоляции не определена"), std::string::npos);
    EXPECT_FALSE(AnyTextHolds(content, "Толщина изоляции δ ="));
    EXPECT_FALSE(AnyTextHolds(content, "Определяющий критерий"));
    EXPECT_FALSE(AnyTextHolds(content, "Принят цилиндр"));
    const ProtocolTable& summary = SummaryTable(content);
    ASSERT_EQ(summary.rows.size(), 1u);
    // The pipe keeps its line in the summary. The failure takes the column of the criterion and
    // each of the four columns of results gets a dash, which cannot be read as a zero.
    EXPECT_EQ(summary.rows[0],
              (std::vector<std::string>{"Т9", "Расчет не завершен", "—", "—", "—", "—"}));
}

// Two pipes of one size make one line of the materials; a pipe whose
// calculation stopped orders nothing.
TEST(BuildProtocolTest, TheMaterialsSumEachSizeOnce) {
    const PipeRow pipe =
        Row("Т1", {{InputId::Air, -5.0}, {InputId::Diameter, 159.0}, {InputId::Coolant, 130.0}});
    // The twin differs in its mark only. The stopped pipe stands between the two in the list, so
    // equal sizes must be gathered even when they are not neighbours.
    PipeRow twin = pipe;
    twin.mark = "Т2";
    const ProtocolContent content = ProtocolOf(
        {pipe,
         Row("Т9", {{InputId::Air, 5.0}, {InputId::Diameter, 100.0}, {InputId::Coolant, 130.0}}),
         twin});
    // A ring from 159 to 299 mm along 48 m of each pipe.
    EXPECT_EQ(TableUnder(content, "5. Сводка материалов").rows,
              (std::vector<std::vector<std::string>>{{"159×70", "80", "4,835"},
                                                     {"Итого", "80", "4,835"}}));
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
    // The surface temperature alone chooses the 40 mm cylinder, thinner than the 61,6 mm the norms
    // ask for; that gap brings the warning.
    steam.calculation = Calculation::SurfaceTemp;
    steam.inputs.indoors = true;
    // All year round: the hours option alone would not say the 8760 h.
    steam.inputs.heatingSeason = false;
    PipeRow outdoors =
        Row("Т1", {{InputId::Air, 5.0}, {InputId::Diameter, 108.0}, {InputId::Coolant, 150.0}});
    outdoors.calculation = Calculation::NormFlux;
    const ProtocolContent content = ProtocolOf({steam, outdoors});
    // The list is compared whole, so the second pipe, whose check passes, must add no warning.
    EXPECT_EQ(TextsOf(content, ProtocolBlockKind::Warning),
              std::vector<std::string>{"Проверка по другим применимым критериям: не выполняется "
                                       "по нормам теплового потока: требуется 61,6 мм."});
    EXPECT_TRUE(AnyTextHolds(content,
                             "Проверка по другим применимым критериям (по температуре "
                             "поверхности): выполняется."));
    // 84,8538·15,6·8760 = 11 595 781 W·h, which divided by 10^{6} gives 11,6 MW·h.
    EXPECT_TRUE(AnyTextHolds(content,
                             "Годовые теплопотери: Q = q·L·n·K / 10^{6} = "
                             "84,85·15,6·8760·1 / 10^{6} = 11,6 МВт·ч"));
}

// The protocol states the table of the norms, the hours that chose it and
// the medium the norms took: Якутск's heating period is 249 days × 24 =
// 5976 h, over 5000; a water main takes the norms at its mean of 90 °C; a
// pipe whose table is not known states none.
TEST(BuildProtocolTest, StatesTheTableTheHoursAndTheMediumOfTheNorms) {
    PipeRow yakutsk = Row("Т1", {{InputId::Diameter, 108.0}, {InputId::Coolant, 150.0}});
    // With the option emptied, the table has to follow from the hours worked, and the text must
    // name them as the reason.
    yakutsk.inputs.over5000Hours.reset();
    yakutsk.inputs.heatingSeason = true;
    PipeRow main = Row("Т2", {{InputId::Air, 5.0},
                              {InputId::Diameter, 219.0},
                              {InputId::Coolant, 150.0},
                              {InputId::CoolantNorms, 90.0}});
    main.inputs.over5000Hours.reset();
    // The heating period takes its length from a station, and this row is calculated with a null
    // one, so there are no hours to choose a table by.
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
                             "Якутск: 249 сут × 24, СП 131.13330.2025); температура "
                             "теплоносителя для норм 150 °C"));
    EXPECT_TRUE(AnyTextHolds(content,
                             "Таблица норм: свыше 5000 часов в год (таблица 2 СП 61.13330.2012), "
                             "выбрана по числу часов работы: 8760 ч в год (круглый год); "
                             "температура теплоносителя для норм 90 °C"));
    // The texts above cover two of the three pipes; the count shows that the third adds no such
    // line.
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
    // One row goes through both ways of calculating, the protocol's and the list's. The thickness
    // is compared exactly and without a tolerance, because the same arithmetic must give the same
    // double.
    const ProtocolPipe pipe = ProtocolPipeOf(indoors, nullptr);
    const PipeResult listed = ComputeRow(indoors);
    EXPECT_EQ(pipe.result.thicknessM, listed.thicknessM);
    EXPECT_EQ(pipe.result.product.cylinder, listed.product.cylinder);
    EXPECT_EQ(pipe.result.cylinders, listed.cylinders);
    for (const CriterionRun& c : pipe.result.run.criteria) {
        // The check works both ways: a criterion that applies must leave entries to print, and one
        // that does not must leave none.
        EXPECT_EQ(c.Applies(), !c.trace.entries.empty()) << c.type;
    }
}

}  // namespace
}  // namespace rezadiv

namespace rezadiv {
namespace {

// The arguments come as year, month, day and the text reverses them. Day and month are padded to
// two digits, so 5 and 1 give 05.01.
TEST(ProtocolDateTextTest, WritesDayMonthAndYearInTheRussianOrder) {
    EXPECT_EQ(ProtocolDateText(2026, 12, 19), "19.12.2026");
    EXPECT_EQ(ProtocolDateText(2027, 1, 5), "05.01.2027");
}

}  // namespace
}  // namespace rezadiv
