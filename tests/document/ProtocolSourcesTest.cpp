/*
 * Calculates one pipe per case the way the tool, the window or the list would, builds a protocol
 * from that pipe alone and compares its wording. The wording of a figure depends on whether it was
 * given, taken from a station or left to the program, so each builder sets the inputs and options
 * its case is about and leaves the others empty. The table of cases holds phrases that must
 * appear, phrases that must not, and whole rows of the inputs; the plain tests at the end also
 * search the cells of every table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/OperatingHours.h"
#include "document/ProtocolBuilder.h"

// The protocol names the source of every figure: the table of the code with
// the rows and columns it was read between, who gave an input, the site's
// figure, the program's start value, or the program's own method; and it
// words the pipe as it lies.

namespace rezadiv {
namespace {

// The number FindStation takes for Москва. The first case expects the air of 5,9 °C to come from
// this station.
constexpr long long Moscow = 282;

// A row of the list, given only what `values` and the options set hold.
PipeRow ListRow(Calculation calculation, PipeInputs::Map values) {
    // No length, place, cover, hours or supports are set here. An option that the caller leaves
    // empty as well is what the protocol marks as the program's start value.
    PipeRow row;
    row.mark = "Т1";
    row.calculation = calculation;
    row.inputs.values = std::move(values);
    return row;
}

// The tool's type 1 at Москва, told the coolant and the diameter only: its
// hours option is the start of its screen.
ProtocolPipe ToolNormsAtMoscow() {
    PipeInputs in;
    in.values = {{InputId::Coolant, 150.0}, {InputId::Diameter, 108.0}};
    in.site = FindStation(Moscow);
    // The sources are recorded before the start hours and the other defaults are filled in. Taken
    // later, they would count the hours option as given in the request, and the text would lose
    // its note that the value is the program's own.
    const InputSources given = SourcesOf(in, GivenIn::Request);
    GiveScreenStartHours(in, 1);
    CalcInputs typed = InputsForType(in, 1);
    // The trace has to be asked for before the run, since the steps and their sources in the
    // protocol are written from it.
    typed.keepTrace = true;
    const CalcRun ran = RunCalculation(typed);
    PipeRun run = PipeRunOfType(ran);
    // The run carries the sources noted at the start, so that figures added on the way are not
    // credited to the request.
    run.sources = given;
    return ProtocolPipeOfRun(std::move(run), ran.options);
}

// The window's type 1: every box and option is the designer's.
ProtocolPipe WindowNorms() {
    // No sources are set on this run, unlike in ToolNormsAtMoscow, and the case expects the
    // figures to read as given in the window, with no start value named anywhere.
    PipeInputs in;
    in.values = {{InputId::Air, -5.0}, {InputId::Coolant, 130.0}, {InputId::Diameter, 159.0}};
    in.over5000Hours = true;
    CalcInputs typed = InputsForType(in, 1);
    typed.keepTrace = true;
    const CalcRun ran = RunCalculation(typed);
    return ProtocolPipeOfRun(PipeRunOfType(ran), ran.options);
}

// DN 175, a row the code leaves out, between the columns of 100 and 150 °C.
ProtocolPipe ListNormsBetweenColumns() {
    // The outer diameter of 194 mm stands for DN 175, whose norm is the mean of the rows for DN
    // 150 and 200. The coolant of 130 °C then lies between two columns, so the figure is
    // interpolated as well. Place and hours are given, while cover, region and period are left
    // empty to be reported as start values.
    PipeRow row = ListRow(Calculation::NormFlux, {{InputId::Air, -5.0},
                                                  {InputId::Diameter, 194.0},
                                                  {InputId::Coolant, 130.0},
                                                  {InputId::LossK, 1.3}});
    row.inputs.indoors = false;
    row.inputs.over5000Hours = true;
    return ProtocolPipeOf(row, nullptr);
}

ProtocolPipe ListChannel() {
    // The pipe lies in a channel underground, so no place or cover is set and the protocol must
    // not mention them. The supports are given but the coefficient is not: K = 1,2 has to be
    // looked up for movable supports at DN 100. The channel's height and width are in metres.
    PipeRow row = ListRow(Calculation::Channel, {{InputId::Diameter, 108.0},
                                                 {InputId::Supply, 65.0},
                                                 {InputId::Return, 50.0},
                                                 {InputId::Ground, 5.0},
                                                 {InputId::GroundConductivity, 1.8},
                                                 {InputId::Depth, 2.0},
                                                 {InputId::Height, 0.555},
                                                 {InputId::Width, 0.555}});
    row.inputs.over5000Hours = false;
    row.inputs.supports = Supports::Movable;
    return ProtocolPipeOf(row, nullptr);
}

// At 20 °C and 60 % the vapour pressure is 17,54·0,6 = 10,524 mm Hg. That falls between the
// entries 10,52 and 11,23 of the dew point table, so the case expects an interpolation there,
// while the saturation pressure at 20 °C is an exact entry.
ProtocolPipe ListCondensation() {
    return ProtocolPipeOf(ListRow(Calculation::Condensation, {{InputId::Air, 20.0},
                                                              {InputId::Diameter, 57.0},
                                                              {InputId::Coolant, 5.0},
                                                              {InputId::Humidity, 60.0}}),
                          nullptr);
}

// No norm of heat flow takes part in this method, so its case forbids the line about the table of
// the norms as well as any word on the cover.
ProtocolPipe ListFreezing() {
    return ProtocolPipeOf(ListRow(Calculation::Freezing, {{InputId::Air, -20.0},
                                                          {InputId::Diameter, 57.0},
                                                          {InputId::Wall, 3.5},
                                                          {InputId::Water, 5.0},
                                                          {InputId::NoFlowHours, 2.0}}),
                          nullptr);
}

// A pipe laid without a channel, by all criteria.
ProtocolPipe ListChannelLess() {
    // The laying without a channel is given in the option for supports. The protocol must then
    // name the laying itself and not print a caption for supports, and K becomes 1,15 from the
    // same table.
    PipeRow row = ListRow(Calculation::AllCriteria, {{InputId::Air, -5.0},
                                                     {InputId::Diameter, 108.0},
                                                     {InputId::Coolant, 150.0}});
    row.inputs.indoors = false;
    row.inputs.supports = Supports::ChannelLess;
    return ProtocolPipeOf(row, nullptr);
}

// By all criteria with no supports given: steel on movable supports.
ProtocolPipe ListAllCriteria() {
    // Nothing is said of supports, surface temperature or hours. The protocol has to state what it
    // used in their place: movable supports with K = 1,2, a surface of 60 °C and the 8760 h of a
    // whole year.
    PipeRow row = ListRow(Calculation::AllCriteria, {{InputId::Air, -5.0},
                                                     {InputId::Diameter, 108.0},
                                                     {InputId::Coolant, 150.0}});
    row.inputs.indoors = false;
    return ProtocolPipeOf(row, nullptr);
}

struct SourceCase {
    const char* name;
    // A pointer to the builder and not a finished pipe, so the calculation runs inside the test
    // and not while the cases are being registered.
    ProtocolPipe (*pipe)();
    std::vector<std::string> said;     // parts of the protocol's texts, each found
    std::vector<std::string> notSaid;  // parts found nowhere
    // Rows of the inputs of the first criterion: {caption, value, source}.
    std::vector<std::vector<std::string>> inputs;
};

// Table cells are not searched here; the tests look through the rows of the tables themselves.
bool AnyTextHolds(const ProtocolContent& content, const std::string& part) {
    for (const ProtocolBlock& b : content.blocks) {
        if (b.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The table of the inputs: the first whose header names a source.
const ProtocolTable* InputsTable(const ProtocolContent& content) {
    // Returns a pointer into content, so content must outlive its use, or null when no such table
    // exists. With several criteria only the first table is found.
    for (const ProtocolBlock& b : content.blocks) {
        // The size is checked before the third caption is read, since other tables may have fewer
        // columns.
        if (b.kind == ProtocolBlockKind::Table && b.table.header.size() == 3 &&
            b.table.header[2] == "Источник") {
            return &b.table;
        }
    }
    return nullptr;
}

class ProtocolSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ProtocolSourceTest, StatesWhereEachFigureCameFrom) {
    const SourceCase& c = GetParam();
    const ProtocolContent content = BuildProtocol({}, {c.pipe()});
    for (const std::string& part : c.said) {
        EXPECT_TRUE(AnyTextHolds(content, part)) << part;
    }
    for (const std::string& part : c.notSaid) {
        EXPECT_FALSE(AnyTextHolds(content, part)) << part;
    }
    const ProtocolTable* inputs = InputsTable(content);
    // The pointer is used right below, so a missing table has to end the test here. This also
    // makes the table compulsory for a case that lists no rows.
    ASSERT_NE(inputs, nullptr);
    for (const std::vector<std::string>& row : c.inputs) {
        // A row must match in all three cells, but its place in the table is free. The caption
        // goes into the message to tell which row was missing.
        EXPECT_NE(std::find(inputs->rows.begin(), inputs->rows.end(), row), inputs->rows.end())
            << row[0];
    }
}

// A coolant of 150 °C is a column of the table and reads as a table value, while 130 °C reads as
// an interpolation over 100…150 °C. The forbidden phrases guard the opposite mistake, such as
// naming the hours worked as the reason for a table that the designer chose by the option.
INSTANTIATE_TEST_SUITE_P(
    Pipes, ProtocolSourceTest,
    ::testing::Values(
        SourceCase{"ToolNormsAtMoscowAnExactFigure",
                   &ToolNormsAtMoscow,
                   {"q_{т} = 57 Вт/м (при d_{у} = 0,1 м; t_{w} = 150 °C); по таблице 3 "
                    "СП 61.13330.2012, значение таблицы при Ду 100, 150 °C",
                    "Таблица норм: не более 5000 часов в год (таблица 3 СП 61.13330.2012), "
                    "выбрана параметром «Часов работы в год» (начальное значение программы); "
                    "число часов работы: 8760 ч в год (круглый год)",
                    "Расположение: на открытом воздухе (начальное значение программы); опоры: "
                    "без учета опор (начальное значение программы); покрытие: неметалл "
                    "(начальное значение программы); часов работы в год: не более 5000 "
                    "(начальное значение программы)",
                    "α = 29 Вт/(м²·°C); принято в методике программы",
                    "K_{р} = 1; район: Европейские районы — принято в методике программы",
                    "t_{m} = t_{w} / 2 = 150 / 2 = 75 °C; принято в методике программы",
                    "(данные изготовителя; закон — таблица программы, раздел 2)"},
                   {},
                   {{"Температура воздуха, °C", "5,9", "пункт строительства: Москва"},
                    {"Диаметр трубы, мм", "108", "задано в запросе"},
                    {"Температура теплоносителя, °C", "150", "задано в запросе"}}},
        SourceCase{"WindowGivesEveryInput",
                   &WindowNorms,
                   {"по таблице 2 СП 61.13330.2012, интерполяция Ду 150, 100…150 °C",
                    "Таблица норм: свыше 5000 часов в год (таблица 2 СП 61.13330.2012), "
                    "выбрана параметром «Часов работы в год» (задано в окне программы)",
                    "Расположение: на открытом воздухе; опоры: без учета опор; покрытие: "
                    "неметалл; часов работы в год: свыше 5000; район: Европейские районы; "
                    "период работы: круглый год"},
                   {"начальное значение программы"},
                   {{"Температура воздуха, °C", "−5", "задано в окне программы"},
                    {"Диаметр трубы, мм", "159", "задано в окне программы"}}},
        SourceCase{"ListNormsInterpolatedAtARowTheCodeLeavesOut",
                   &ListNormsBetweenColumns,
                   {"по таблице 2 СП 61.13330.2012, интерполяция Ду 175, 100…150 °C (строки "
                    "Ду 175 в таблице норм нет: среднее строк Ду 150 и 200, принято в методике "
                    "программы)",
                    "выбрана параметром «Часов работы в год» (задано в строке перечня)",
                    "K = 1,3; задано в строке перечня",
                    "Расположение: на открытом воздухе; опоры: по заданному коэффициенту "
                    "дополнительных потерь; покрытие: неметалл (начальное значение программы); "
                    "часов работы в год: свыше 5000; район: Европейские районы (начальное "
                    "значение программы); период работы: круглый год (начальное значение "
                    "программы)"},
                   {"по числу часов работы"},
                   {{"Температура воздуха, °C", "−5", "задано в строке перечня"}}},
        SourceCase{"ChannelLiesInItsChannel",
                   &ListChannel,
                   {"Прокладка: подземная, в канале; опоры: подвижные опоры (задано в строке "
                    "перечня); часов работы в год: не более 5000",
                    "по таблице норм двух трубопроводов в канале (принято в методике "
                    "программы), значение таблицы при Ду 100, 65 °C",
                    "K = 1,2; по таблице В.1 СП 61.13330.2012: подвижные опоры, Ду 100",
                    "Запас 1,15 на теплопотери, нагревающие воздух канала"},
                   {"на открытом воздухе", "покрытие:", "Расположение:"},
                   {{"Температура в подающей трубе, °C", "65", "задано в строке перечня"}}},
        SourceCase{"CondensationTakesTheFlatConductivity",
                   &ListCondensation,
                   {"E = 2338 Па (17,54 мм рт. ст.) (при t_{e} = 20 °C); по таблице давления насыщенного "
                    "водяного пара (принято в методике программы), значение таблицы при 20 °C",
                    "по таблице температуры точки росы (принято в методике программы), "
                    "интерполяция 10,52…11,23 мм рт. ст.",
                    "λ = 0,04 Вт/(м·°C); постоянное значение без зависимости от температуры: "
                    "метод не определяет среднюю температуру слоя (принято в методике программы)",
                    "Расположение: в помещении; покрытие: неметалл"},
                   {"по закону теплопроводности"},
                   {{"Влажность воздуха, %", "60", "задано в строке перечня"}}},
        SourceCase{"FreezingStatesTheTermsOfItsBalance",
                   &ListFreezing,
                   {"коэффициент запаса по времени — принято в методике программы",
                    "плотности и теплоемкости воды и стали — принято в методике программы",
                    "λ = 0,04 Вт/(м·°C); постоянное значение без зависимости от температуры"},
                   {"покрытие:", "Таблица норм"},
                   {{"Толщина стенки, мм", "3,5", "задано в строке перечня"}}},
        SourceCase{"ChannelLessLayingNamesItself",
                   &ListChannelLess,
                   {"Расположение: на открытом воздухе; бесканальная прокладка (задано в строке "
                    "перечня); покрытие:",
                    "K = 1,15; по таблице В.1 СП 61.13330.2012: бесканальная прокладка, Ду 100"},
                   {"опоры:"},
                   {}},
        SourceCase{"AllCriteriaNameWhatStandsInForTheSupportsAndTheSurface",
                   &ListAllCriteria,
                   {"K = 1,2; по таблице В.1 СП 61.13330.2012: подвижные опоры (начальное "
                    "значение программы), Ду 100",
                    "опоры: подвижные опоры (начальное значение программы)",
                    "выбрана по числу часов работы: 8760 ч в год (круглый год)"},
                   {},
                   {{"Температура воздуха, °C", "−5", "задано в строке перечня"}}}),
    [](const auto& info) { return info.param.name; });

TEST(ProtocolSourceTest, TheSurfaceByAllCriteriaIsTheRecommendedOne) {
    const ProtocolContent content = BuildProtocol({}, {ListAllCriteria()});
    // Every table is searched because the surface temperature need not be among the inputs of the
    // first criterion, the only ones InputsTable returns. Rows of another width simply compare
    // unequal, so no check of their size is needed.
    bool found = false;
    for (const ProtocolBlock& b : content.blocks) {
        for (const std::vector<std::string>& row : b.table.rows) {
            found |= row == std::vector<std::string>{
                                "Температура поверхности, °C", "60",
                                "рекомендуемая температура поверхности (принято в методике "
                                "программы)"};
        }
    }
    EXPECT_TRUE(found);
}

TEST(ProtocolBasisTest, TheFirstSheetNamesEveryDocumentApplied) {
    const ProtocolContent content = BuildProtocol({}, {ListCondensation()});
    // A pipe calculated against condensation takes no norm of heat flow, yet the tables of the
    // norms and the order on annual losses must be named all the same: the list of documents does
    // not shrink to what this pipe used.
    for (const std::string part :
         {"СП 61.13330.2012 «Тепловая изоляция оборудования и трубопроводов» (актуализированная "
          "редакция СНиП 41-03-2003): нормы плотности теплового потока — таблицы 2–5 (те же "
          "значения, что в таблицах 1–4 СНиП 41-03-2003); коэффициент дополнительных потерь K "
          "через опоры и арматуру — таблица В.1",
          "СП 131.13330.2025 «Строительная климатология»",
          "Приказ Минэнерго России от 30.12.2008 № 325: метод годовых нормативных теплопотерь "
          "тепловых сетей; коэффициент местных теплопотерь β (п. 11.3.3)",
          "теплопроводность и область применения — данные изготовителя"}) {
        EXPECT_TRUE(AnyTextHolds(content, part)) << part;
    }
    // What the program takes from its own method, each figure once.
    bool alphas = false;
    // The coefficients stand in a table, which AnyTextHolds does not look into. The width is
    // checked first because row[1] is read, and only the start of the cell is compared, so more
    // text may follow it.
    for (const ProtocolBlock& b : content.blocks) {
        for (const std::vector<std::string>& row : b.table.rows) {
            alphas |= row.size() == 2 && row[1].starts_with("на открытом воздухе 29; в помещении: "
                                                            "покрытие неметалл 11, металл 6");
        }
    }
    EXPECT_TRUE(alphas);
    EXPECT_FALSE(AnyTextHolds(content, "при средней температуре слоя:"));
}

}  // namespace
}  // namespace rezadiv
