/*
 * Checks the command line of rezadiv-calc through RunTool, which gives back standard output,
 * standard error and the exit status of a run. Three statuses run through the tests: 0 for a
 * result, with or without warnings, 1 for a calculation that the method stops, and 2 for input
 * that is refused. Single runs are compared with their complete text, then come the usage errors,
 * the JSON record with its proposed cylinder, and batches read from standard input. The last test
 * repeats a few runs under another locale. Tables of cases feed the parameterised tests, so a new
 * example is usually one more entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ToolRunner.h"

namespace rezadiv {
namespace {

using testing::RunTool;

// One run and everything it must print. The table is shared by several instantiations below,
// grouped by the rule they show.
struct SingleRunCase {
    const char* name;
    // Passed on as shell text, so a value with spaces, such as a region's name, needs its own
    // single quotes.
    const char* arguments;
    // The complete standard output including the last line break, not an excerpt.
    const char* out;
    // 0 also covers warnings, such as a channel that is too narrow; 1 means that the method
    // stopped, with its message still on standard output.
    int status;
};

class SingleRunTest : public ::testing::TestWithParam<SingleRunCase> {};

// The whole text is compared, so a change of wording, rounding or line order fails here. Standard
// error must be empty even when the status is 1, because a stop by the method is a result and not
// a misuse of the tool.
TEST_P(SingleRunTest, PrintsWhatTheWindowShows) {
    const auto result = RunTool(GetParam().arguments);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, GetParam().status);
}

// The cylinder offered is a standard thickness at or above the calculated one: 58,6 mm gives 60,
// 61,4 gives 70 and 22,6 gives 25. Its check is then printed with the cylinder's own thickness, so
// the 49,2 W/m of NormFluxExample lies a little below the norm of 50,0. At 300 °C the thickness is
// still calculated and the status stays 0; just the choice of a cylinder is replaced by the
// reason, while at 280 °C, the end of the range, a cylinder is offered.
INSTANTIATE_TEST_SUITE_P(
    Runs, SingleRunTest,
    ::testing::Values(
        SingleRunCase{"ChannelStartScreen", "5",
                      "Ширина канала недостаточна\nТолщина тепловой изоляции = 29,7 мм\n"
                      "Цилиндр 108×30 мм: потери в норме, в канал не входит\n"
                      "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок\n",
                      0},
        SingleRunCase{"ChannelByName", "channel --region 'Районы Крайнего Севера'",
                      "Ширина канала недостаточна\nТолщина тепловой изоляции = 34,6 мм\n"
                      "Цилиндр 108×40 мм: потери в норме, в канал не входит\n"
                      "q1 + q2 = 33,1 Вт/м (норма 35,9), канал узок\n",
                      0},
        SingleRunCase{
            "ChannelRoomy", "5 --height 0,6 --width 0.7",
            "Толщина тепловой изоляции = 30,7 мм\nЦилиндр 108×40 мм: условие выполняется\n"
            "q1 + q2 = 33,6 Вт/м (норма 39,0)\n",
            0},
        // The start screen's coolant of 300 °C is hotter than the cylinders are made for.
        SingleRunCase{"NormFluxStartScreen", "1",
                      "Толщина тепловой изоляции = 64,8 мм\nПодбор цилиндра:\n"
                      "цилиндры применяются при температуре среды от −60 до 280 °C\n",
                      0},
        SingleRunCase{
            "NormFluxHottestCoolantOfTheCylinders", "1 --coolant 280",
            "Толщина тепловой изоляции = 61,4 мм\nЦилиндр 108×70 мм: условие выполняется\n"
            "q = 98,9 Вт/м (норма 108,0), tпов = 24,4 °C\n",
            0},
        SingleRunCase{
            "NormFluxExample", "norm-flux --air 5 --coolant 150 --hours over-5000 --diameter 108",
            "Толщина тепловой изоляции = 58,6 мм\nЦилиндр 108×60 мм: условие выполняется\n"
            "q = 49,2 Вт/м (норма 50,0), tпов = 7,4 °C\n",
            0},
        SingleRunCase{
            "NegativeValue", "4 --air -20",
            "Толщина тепловой изоляции = 22,6 мм\nЦилиндр 108×25 мм: условие выполняется\n"
            "до замерзания без движения 21,7 ч (задано 20,0 ч)\n",
            0},
        SingleRunCase{"CondensationRefused", "2",
                      "При заданном перепаде температур\n конденсация исключена\n"
                      "Толщина тепловой изоляции = 0,0 мм\n",
                      1},
        // The bare pipe keeps above the dew point: no insulation, never a negative one.
        SingleRunCase{"CondensationNotNeeded", "2 --air 20 --coolant 8 --humidity 20",
                      "Изоляция по этому условию не требуется\n"
                      "Подбор цилиндра:\nизоляция по этому условию не требуется\n",
                      0},
        // Absolute zero itself is a temperature; the method says the rest.
        SingleRunCase{"CoolantAtAbsoluteZero", "1 --coolant -273,15",
                      "При заданных условиях тепловые потери исключены\n"
                      "Толщина тепловой изоляции = 0,0 мм\n",
                      1},
        // A pipe colder than its air.
        SingleRunCase{"CondensationMetal", "2 --air 20 --humidity 60 --coolant 5 --cover metal",
                      "Толщина тепловой изоляции = 6,6 мм\nЦилиндр 108×20 мм: условие выполняется\n"
                      "tпов = 16,2 °C (точка росы 12,0 °C), q = 8,9 Вт/м\n"
                      "Требуется пароизоляционный слой\n",
                      0},
        SingleRunCase{
            "SurfaceTemp", "surface-temp --coolant 150 --surface 45 --location indoors",
            "Толщина тепловой изоляции = 14,8 мм\nЦилиндр 108×20 мм: условие выполняется\n"
            "tпов = 38,9 °C (задано 45,0 °C), q = 96,8 Вт/м\n",
            0}),
    [](const auto& info) { return info.param.name; });

// The passes swing without converging: the figure is the balance's root in
// its bracket, as a reviewer's hand calculation gives it, not the last pass.
INSTANTIATE_TEST_SUITE_P(UnconvergedPasses, SingleRunTest,
                         ::testing::Values(SingleRunCase{
                             "CondensationSmallColdPipe",
                             "2 --air 20 --humidity 95 --coolant -60 --diameter 15",
                             "Толщина тепловой изоляции = 166,4 мм\nПодбор цилиндра:\n"
                             "толщина больше 100 мм: стандартного цилиндра нет\n"
                             "Требуется пароизоляционный слой\n",
                             0}),
                         [](const auto& info) { return info.param.name; });

// The conductivity law ends at a mean layer temperature of 200 °C: at 350 °C
// the mean is 197,5 °C, at 360 °C it is 202,5 °C and the method refuses.
INSTANTIATE_TEST_SUITE_P(
    ConductivityLawEnd, SingleRunTest,
    ::testing::Values(
        SingleRunCase{"OutdoorsThreeHundredComputes",
                      "3 --location outdoors --surface 45 --coolant 300",
                      "Толщина тепловой изоляции = 41,0 мм\nПодбор цилиндра:\n"
                      "цилиндры применяются при температуре среды от −60 до 280 °C\n",
                      0},
        SingleRunCase{"MeanJustBelowTheEndComputes",
                      "3 --location indoors --surface 45 --coolant 350",
                      "Толщина тепловой изоляции = 51,3 мм\nПодбор цилиндра:\n"
                      "цилиндры применяются при температуре среды от −60 до 280 °C\n",
                      0},
        SingleRunCase{"MeanAboveTheEndRefused", "3 --location indoors --surface 45 --coolant 360",
                      "Средняя температура слоя изоляции выше 200 °C\n Расчет невозможен\n"
                      "Толщина тепловой изоляции = 0,0 мм\n",
                      1}),
    [](const auto& info) { return info.param.name; });

// The bare pipe holds out the hours without flow: no insulation is needed by
// that criterion, and in all criteria the norms govern: all year, 32,5 W/m,
// K = 1,2 of DN 100 on movable supports, 62,65 mm by hand, where the damped
// passes stop at 62,7.
INSTANTIATE_TEST_SUITE_P(
    FreezingNotNeeded, SingleRunTest,
    ::testing::Values(
        SingleRunCase{"BarePipeHoldsOut", "4 --air -20 --no-flow-hours 1",
                      "Изоляция по этому условию не требуется\nПодбор цилиндра:\n"
                      "изоляция по этому условию не требуется\n",
                      0},
        SingleRunCase{"AllCriteriaGovernedByTheNorms",
                      "all --site Москва --coolant 95 --diameter 108 --no-flow-hours 1",
                      "Пункт строительства: Москва (Московская), СП 131.13330.2025\n"
                      "по нормам теплового потока:\n"
                      "  температура воздуха 5,9 °C — средняя годовая температура воздуха\n"
                      "  Толщина тепловой изоляции = 62,7 мм\n"
                      "по температуре поверхности:\n"
                      "  температура воздуха 24,8 °C — средняя максимальная температура наиболее "
                      "теплого месяца\n"
                      "  Толщина тепловой изоляции = 3,6 мм\n"
                      "против конденсации: трубопровод не в помещении\n"
                      "против замерзания:\n"
                      "  температура воздуха −23 °C — температура наиболее холодной пятидневки "
                      "обеспеченностью 0,92\n"
                      "  Изоляция по этому условию не требуется\n"
                      "Определяющий критерий: по нормам теплового потока\n"
                      "Толщина тепловой изоляции = 62,7 мм\n"
                      "Цилиндр 108×70 мм: условие выполняется\n"
                      "K·q = 1,2·25,1 = 30,2 Вт/м (норма 32,5), tпов = 7,0 °C\n",
                      0}),
    [](const auto& info) { return info.param.name; });

// Every steel pipe has the nominal bore of its outer diameter; a diameter
// that no pipe has is refused with the pipes on either side of it.
INSTANTIATE_TEST_SUITE_P(
    EverySteelPipe, SingleRunTest,
    ::testing::Values(
        SingleRunCase{
            "SeamlessPipeOf168IsDn150", "1 --air 5 --coolant 150 --diameter 168",
            "Толщина тепловой изоляции = 57,8 мм\nЦилиндр 168×60 мм: условие выполняется\n"
            "q = 68,1 Вт/м (норма 70,0), tпов = 7,6 °C\n",
            0},
        SingleRunCase{"SeamlessPipeOf32IsDn25", "1 --air 5 --coolant 150 --diameter 32",
                      "Толщина тепловой изоляции = 30,6 мм\nПодбор цилиндра:\n"
                      "нет цилиндров для диаметра 32 мм\n",
                      0},
        SingleRunCase{"PipeOfDn1000", "1 --air 5 --coolant 150 --diameter 1020",
                      "Толщина тепловой изоляции = 74,6 мм\nПодбор цилиндра:\n"
                      "нет цилиндров для диаметра 1020 мм\n",
                      0},
        SingleRunCase{"NoBoreNamesTheNearestPipes", "1 --air 5 --coolant 150 --diameter 100",
                      "Для наружного диаметра 100 мм\nнет условного прохода стальной трубы;\n"
                      "ближайшие трубы: 89 мм (Ду 80), 102 мм (Ду 80)\n"
                      "Толщина тепловой изоляции = 0,0 мм\n",
                      1},
        // The channel's own tables end at DN 300.
        SingleRunCase{"ChannelAboveItsTables", "5 --diameter 377",
                      "Диаметр трубы должен быть от 0.025м до 0.300м\n"
                      "Толщина тепловой изоляции = 0,0 мм\n",
                      1}),
    [](const auto& info) { return info.param.name; });

// The arguments of a run that must be refused, with the words that tell the user why.
struct UsageErrorCase {
    const char* name;
    const char* arguments;
    const char* problem;  // part of the message on standard error
};

class UsageErrorTest : public ::testing::TestWithParam<UsageErrorCase> {};

// A refusal leaves standard output empty, so a script that reads it cannot mistake a message for a
// result. The problem is searched for as a part of the text, because the program's name stands
// before it and the usage after it.
TEST_P(UsageErrorTest, ExplainsOnStandardErrorAndComputesNothing) {
    const auto result = RunTool(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().problem), std::string::npos) << result.err;
    // The usage text accompanies these errors in addition to the message itself.
    EXPECT_NE(result.err.find("Usage:"), std::string::npos);
}

// Several cases sit exactly on a bound. Half of the start pipe of 108 mm is 54, so a wall of 54 is
// refused although nothing is thicker than the radius; a pipe of 10 mm is refused for the start
// wall of 5,0, which the user did not type. A year has 365 × 24 = 8760 hours, so 8761 is one too
// many, and -273,16 is just below the bound that a run above accepts as -273,15. The refused value
// is quoted as it was typed, with its comma. The semicolon has quotes because the shell would
// otherwise end the command there.
INSTANTIATE_TEST_SUITE_P(
    Errors, UsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"NoType", "", "TYPE is missing"},
        UsageErrorCase{"UnknownType", "6", "unknown TYPE '6'"},
        UsageErrorCase{"UnknownOption", "1 --pressure 5", "--pressure"},
        UsageErrorCase{"MissingValue", "1 --air", "--air"},
        UsageErrorCase{"NotANumber", "1 --air 20abc", "--air needs a number"},
        UsageErrorCase{"InfinityIsNotANumber", "1 --air inf", "--air needs a number"},
        UsageErrorCase{"HexIsNotANumber", "1 --air 0x10", "--air needs a number"},
        UsageErrorCase{"CoolantBelowAbsoluteZero", "1 --coolant -300",
                       "--coolant needs a temperature not below -273.15 °C, not '-300'"},
        UsageErrorCase{"ReturnBelowAbsoluteZero", "5 --return -273,16",
                       "--return needs a temperature not below -273.15 °C, not '-273,16'"},
        UsageErrorCase{"AllCriteriaAirBelowAbsoluteZero", "all --air -1e3",
                       "--air needs a temperature not below -273.15 °C"},
        UsageErrorCase{"NoHoursOfAHeatingPeriod", "5 --heating-hours 0",
                       "--heating-hours needs hours above 0 and at most 8760, not '0'"},
        UsageErrorCase{"MoreHoursThanAYear", "all --air 5 --coolant 90 --heating-hours 8761",
                       "--heating-hours needs hours above 0 and at most 8760, not '8761'"},
        // Москва's heating period, 202 days × 24 = 4848 h, is at most 5000.
        UsageErrorCase{"HoursOptionAgainstItsSeason",
                       "all --site Москва --coolant 150 --diameter 108 --season heating-season "
                       "--hours over-5000",
                       "«Часов работы в год: свыше 5000» не согласуется с «Период работы: "
                       "отопительный период»: 4848 ч в год"},
        UsageErrorCase{"ChannelHoursOptionAgainstItsHours",
                       "5 --season heating-season --heating-hours 6000 --hours up-to-5000",
                       "«Часов работы в год: не более 5000» не согласуется с «Период работы: "
                       "отопительный период»: 6000 ч в год"},
        UsageErrorCase{"LetterOForZero", "1 --air 1O", "--air needs a number, not '1O'"},
        UsageErrorCase{"NegativeWall", "4 --wall -3",
                       "--wall needs a thickness above 0 mm, not '-3'"},
        UsageErrorCase{"WallOfAllCriteria", "all --wall 0 --coolant 95 --diameter 108 --air -5",
                       "--wall needs a thickness above 0 mm, not '0'"},
        // Against the start pipe of 108 mm.
        UsageErrorCase{"WallOfHalfTheStartDiameter", "4 --wall 54",
                       "--wall needs a thickness below half the diameter, not '54'"},
        UsageErrorCase{"StartWallInANarrowPipe", "4 --diameter 10",
                       "--wall needs a thickness below half the diameter, not '5,0'"},
        UsageErrorCase{"FrozenWater", "4 --water -1", "--water needs water above 0 °C, not '-1'"},
        UsageErrorCase{"ValueTheTypeDoesNotUse", "4 --coolant 90",
                       "--coolant is not read by type 4 (types 1–3 read it)"},
        UsageErrorCase{"OptionTheTypeDoesNotUse", "3 --hours over-5000",
                       "--hours is not read by type 3 (types 1 and 5 read it)"},
        UsageErrorCase{"RegionTheTypeDoesNotUse", "2 --region 1",
                       "--region is not read by type 2 (types 1 and 5 read it)"},
        UsageErrorCase{"TwoTypes", "1 2", "one TYPE only"},
        UsageErrorCase{"SeparatorWithoutBatch", "1 --separator ';'",
                       "--separator is for the CSV of --batch"},
        UsageErrorCase{"UnknownSeparator", "--batch - --separator :", "--separator takes"},
        UsageErrorCase{"HelpOfUnknownType", "help 7", "unknown TYPE '7'"},
        UsageErrorCase{"TypeTwoStaysIndoors", "2 --location outdoors", "always calculated indoors"},
        UsageErrorCase{"UnknownRegion", "1 --region Москва", "--region takes"},
        UsageErrorCase{"BatchWithType", "1 --batch -", "--batch takes"}),
    [](const auto& info) { return info.param.name; });

// Type 2 on its start values is stopped with status 1, and the record must be complete even then:
// a reader of the JSON finds the same keys after a stop as after a result.
TEST(CliJsonTest, HoldsEveryNumberOfTheRecord) {
    const auto result = RunTool("2 --json");
    EXPECT_EQ(result.status, 1);
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["type"], 2);
    EXPECT_EQ(json["thickness_m"], 0.0);
    // The line for people is part of the record too, rounded and with a decimal comma, beside the
    // plain number in metres.
    EXPECT_EQ(json["result_line"], "Толщина тепловой изоляции = 0,0 мм");
    // The line break inside the message is kept as part of a single entry; it does not split the
    // message in two.
    EXPECT_EQ(json["messages"],
              nlohmann::json::array({"При заданном перепаде температур\n конденсация исключена"}));
    // The keys are the numbers 1 to 32 written as strings, so this is an object and not an array.
    // With the size fixed at 32, the loop proves that there are no gaps and no other keys.
    ASSERT_EQ(json["values"].size(), 32u);
    // A NaN or an infinity would be written as null by the JSON library and fail this check.
    for (int k = 1; k <= 32; ++k) {
        EXPECT_TRUE(json["values"][std::to_string(k)].is_number()) << k;
    }
    // Key 3 is the diameter, stored in metres: the start pipe of 108 mm is 0.108.
    EXPECT_EQ(json["values"]["3"], 0.108);
    EXPECT_EQ(json["values"]["32"], 20.0);
}

// The text output rounds to a tenth of a millimetre; the JSON must carry the unrounded figure.
TEST(CliJsonTest, ThicknessHasFullPrecision) {
    const auto result = RunTool("5 --json");
    EXPECT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.out);
    // 0.029738808 m is the 29,7 mm of the printed line. The tolerance of 1e-9 m is a millionth of
    // a millimetre, far below the rounding of the text, so a value rounded before it is written
    // would fail.
    EXPECT_NEAR(json["thickness_m"].get<double>(), 0.029738808, 1e-9);
    // The thickness appears twice in the record, and both places must hold the same number to the
    // last digit.
    EXPECT_EQ(json["values"]["5"], json["thickness_m"]);
    EXPECT_EQ(json["values"]["22"], 11.0);
    EXPECT_GT(json["values"]["29"].get<double>(), 0.0);
}

// Describes the three keys that belong together in the record: the cylinder, the note that
// explains its absence, and the figures of its check.
struct ProposalCase {
    const char* name;
    const char* arguments;
    const char* cylinder;                // JSON text of "cylinder"
    const char* note;                    // "cylinder_note", or nullptr for null
    std::vector<const char*> checkKeys;  // the keys of "check"; empty for null
};

class CliProposalTest : public ::testing::TestWithParam<ProposalCase> {};

// Exit status and text are left to the other tests; here the shape of the proposal counts, down to
// the names of the keys and their order.
TEST_P(CliProposalTest, NamesTheCylinderAndTheFiguresOfItsCheck) {
    const auto& c = GetParam();
    // ordered_json keeps the keys in the order of the output. The plain json type sorts them by
    // name, and the comparison of the check's keys below would then fail.
    const auto json =
        nlohmann::ordered_json::parse(RunTool(std::string(c.arguments) + " --json").out);
    // The expected text is parsed first, so spacing does not matter, and "null" becomes a JSON
    // null that compares equal to a missing proposal.
    EXPECT_EQ(json["cylinder"], nlohmann::ordered_json::parse(c.cylinder));
    // The note may be a null pointer, from which no string can be built, so that case is turned
    // into a JSON null separately.
    EXPECT_EQ(json["cylinder_note"],
              c.note ? nlohmann::ordered_json(c.note) : nlohmann::ordered_json());
    // An empty list of keys means that no cylinder was proposed and so nothing was checked. The
    // return is needed because the expectations below read the figures of a check.
    if (c.checkKeys.empty()) {
        EXPECT_TRUE(json["check"].is_null());
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : json["check"].items()) {
        keys.push_back(key);
        // The verdict and the two warnings about the channel are booleans and the rest are
        // numbers, so a figure written as formatted text, such as "38,8", would be caught.
        EXPECT_TRUE(key == "holds" || key.starts_with("channel_too") ? value.is_boolean()
                                                                     : value.is_number())
            << key;
    }
    // The expected names are turned into std::string first, so that their characters are compared
    // and not the addresses of the literals.
    EXPECT_EQ(keys, std::vector<std::string>(c.checkKeys.begin(), c.checkKeys.end()));
    // In these cases a proposed cylinder meets its condition. That includes Channel, where the
    // pipe's heat loss is within the norm although the channel is too narrow: the two findings are
    // kept apart.
    EXPECT_EQ(json["check"]["holds"], true);
}

// The first five cases show the keys for types 1 to 5, which differ because each type checks its
// cylinder against another condition. The next four have a result but no cylinder, and the note
// says why: for a surface of 30 °C the 100 mm cylinder still serves, for 25 °C the thickness is
// beyond it. In the last one the calculation itself stops, so the note is null as well and the
// reason is found among the messages.
INSTANTIATE_TEST_SUITE_P(
    Proposals, CliProposalTest,
    ::testing::Values(
        ProposalCase{"NormFlux",
                     "1 --coolant 280",
                     R"({"inner_diameter_mm": 108, "thickness_mm": 70})",
                     nullptr,
                     {"heat_flux_w_m", "norm_w_m", "surface_temp_c", "holds"}},
        ProposalCase{"Condensation",
                     "2 --air 20 --humidity 60 --coolant 5",
                     R"({"inner_diameter_mm": 108, "thickness_mm": 20})",
                     nullptr,
                     {"heat_flux_w_m", "surface_temp_c", "dew_point_c", "holds"}},
        ProposalCase{"SurfaceTemp",
                     "3 --surface 30 --air 20 --location indoors --coolant 280",
                     R"({"inner_diameter_mm": 108, "thickness_mm": 100})",
                     nullptr,
                     {"heat_flux_w_m", "surface_temp_c", "given_surface_temp_c", "holds"}},
        ProposalCase{"Freezing",
                     "4 --air -20",
                     R"({"inner_diameter_mm": 108, "thickness_mm": 25})",
                     nullptr,
                     {"allowed_no_flow_hours", "no_flow_hours", "holds"}},
        ProposalCase{"Channel",
                     "5",
                     R"({"inner_diameter_mm": 108, "thickness_mm": 30})",
                     nullptr,
                     {"supply_heat_flux_w_m", "return_heat_flux_w_m", "norm_w_m",
                      "channel_air_temp_c", "channel_too_narrow", "channel_too_low", "holds"}},
        ProposalCase{"NoCylinderForTheDiameter",
                     "2 --air 20 --humidity 60 --coolant 5 --diameter 100",
                     "null",
                     "нет цилиндров для диаметра 100 мм",
                     {}},
        ProposalCase{"NoInsulationNeeded",
                     "1 --air 20 --coolant 20.5",
                     "null",
                     "изоляция по этому условию не требуется",
                     {}},
        ProposalCase{"ThickerThanTheRange",
                     "3 --surface 25 --air 20 --location indoors --coolant 280",
                     "null",
                     "толщина больше 100 мм: стандартного цилиндра нет",
                     {}},
        ProposalCase{"HotterThanTheCylindersAreMadeFor",
                     "1",
                     "null",
                     "цилиндры применяются при температуре среды от −60 до 280 °C",
                     {}},
        ProposalCase{"StoppedProposesNothing", "2", "null", nullptr, {}}),
    [](const auto& info) { return info.param.name; });

// Splits at line breaks without regard to CSV quotes, so it suits output whose cells hold no line
// break. A break at the very end adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The bad row stands between two good ones, so a test can see both that it is reported in its
// place and that the row after it is still computed. The last row writes one number with a comma,
// in quotes, and one with a point; both are read.
constexpr const char* BatchWithBadRow =
    "type,air,coolant,hours,height,width\n"
    "1,5,150,over-5000,,\n"
    "freezing,-20,90,,,\n"  // freezing has no coolant
    "5,,,,\"0,6\",0.7\n";

// One refused row gives the whole batch a status of 2, yet the other two rows have their results.
TEST(CliBatchTest, ABadRowKeepsItsPlaceInTheCsv) {
    const auto result = RunTool("--batch -", BatchWithBadRow);
    EXPECT_EQ(result.status, 2);
    // The input cells come first, repeated as they were typed, so "0,6" keeps its comma and 0.7
    // its point. The five columns of the results follow. In the refused row the first four of
    // these are empty and the error fills the last, which keeps the number of columns the same for
    // a spreadsheet.
    EXPECT_EQ(Lines(result.out),
              (std::vector<std::string>{
                  "type,air,coolant,hours,height,width,thickness_mm,cylinder,check_holds,messages,"
                  "error",
                  "1,5,150,over-5000,,,\"58,6\",108x60,да,,",
                  "freezing,-20,90,,,,,,,,--coolant is not read by type 4 (types 1–3 read it)",
                  "5,,,,\"0,6\",0.7,\"30,7\",108x40,да,,"}));
}

// The same batch as JSON has no header line, so three data rows must give three lines.
TEST(CliBatchTest, ABadRowKeepsItsPlaceInJsonLines) {
    const auto result = RunTool("--batch - --json", BatchWithBadRow);
    EXPECT_EQ(result.status, 2);
    const auto lines = Lines(result.out);
    // An assertion and not an expectation, because the lines are indexed below and a missing one
    // would be read out of bounds.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Rows are numbered from 1 without the header, and the refused row uses up its number: the
        // row after it is 3 and not 2.
        EXPECT_EQ(nlohmann::json::parse(lines[i])["row"], i + 1);
    }
    EXPECT_EQ(nlohmann::json::parse(lines[1])["error"],
              "--coolant is not read by type 4 (types 1–3 read it)");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["result_line"],
              "Толщина тепловой изоляции = 30,7 мм");
}

// A stop by the method and a warning both go into the messages column, and the error column stays
// empty, since it is kept for rows whose input was refused. The batch ends with 1 because of type
// 2; the warning of type 5 alone would have left it at 0.
TEST(CliBatchTest, RefusalsAreComputedRowsWithTheirMessages) {
    const auto result = RunTool("--batch -", "type\n2\n5\n");
    EXPECT_EQ(result.status, 1);
    // The output is compared as one text because the first message holds a line break inside its
    // quotes, which Lines would split into two. Quotes are used where a cell needs them: 0,0 and
    // 29,7 for their comma, the message for its break, while the warning stands bare.
    EXPECT_EQ(result.out,
              "type,thickness_mm,cylinder,check_holds,messages,error\n"
              "2,\"0,0\",,,\"При заданном перепаде температур\n конденсация исключена\",\n"
              "5,\"29,7\",108x30,да,Ширина канала недостаточна,\n");
}

// A batch whose header or quoting is wrong, with a part of the message it must give.
struct BadFileCase {
    const char* name;
    const char* csv;
    const char* problem;
};

class CliBadBatchFileTest : public ::testing::TestWithParam<BadFileCase> {};

// Faults of this kind concern the file as a whole, so they are found before the first result is
// printed and reported on standard error. A bad value in one row is instead reported in that row's
// place on standard output.
TEST_P(CliBadBatchFileTest, StopsBeforeAnyRow) {
    const auto result = RunTool("--batch -", GetParam().csv);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().problem), std::string::npos) << result.err;
}

// A column that is unknown or appears twice is refused rather than skipped, as otherwise a
// misspelt heading would quietly leave its input at the start value. In UnclosedQuote the cell
// that starts at "5 runs on to the end of the input, so the row has no certain end.
INSTANTIATE_TEST_SUITE_P(
    Files, CliBadBatchFileTest,
    ::testing::Values(BadFileCase{"Empty", "", "no header"},
                      BadFileCase{"NoTypeColumn", "air\n5\n", "no 'type' column"},
                      BadFileCase{"UnknownColumn", "type,pressure\n1,2\n", "unknown column"},
                      BadFileCase{"RepeatedColumn", "type,air,air\n1,2,3\n", "appears twice"},
                      BadFileCase{"UnclosedQuote", "type,air\n1,\"5\n", "malformed"}),
    [](const auto& info) { return info.param.name; });

// The Russian locale has a decimal comma, and C library functions that read or print numbers
// follow the locale. Under it 20.5 could be read as 20, and a number in the JSON could be written
// with a comma and make it invalid. The runs mix points and commas in the arguments, and text and
// JSON in the output, to cover both directions.
TEST(CliLocaleTest, SameResultsUnderTheRussianLocale) {
    for (const char* arguments :
         {"1 --air 20.5 --json", "3 --coolant 150,5 --surface 45", "5 --depth 2.5 --json"}) {
        // The third argument puts the settings in front of the tool's command, so they hold for
        // that run and leave the test program's own locale as it is. LC_ALL takes precedence over
        // LANG and the separate LC_ variables, whatever the machine has set.
        const auto c = RunTool(arguments, "", "LC_ALL=C");
        const auto russian = RunTool(arguments, "", "LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8");
        // The output must be the same byte for byte; the C locale serves as the reference, so no
        // figures need to be stated here.
        EXPECT_EQ(russian.out, c.out) << arguments;
        EXPECT_EQ(russian.status, c.status) << arguments;
        EXPECT_EQ(russian.err, "") << arguments;
    }
}

}  // namespace
}  // namespace rezadiv
