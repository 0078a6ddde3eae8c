// rezadiv-calc all, and rezadiv-calc --project: a pipe by every criterion,
// and the pipe list of an object with its totals and exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ToolRunner.h"
#include "support/ScratchFolder.h"

namespace rezadiv {
namespace {

using Json = nlohmann::json;
using testing::RunTool;

// Parses each line as a JSON document of its own. A blank or malformed line makes the parser
// throw, which fails the calling test. Empty text gives an empty vector, so callers assert the
// size before they index.
std::vector<Json> JsonLines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    // The line break that ends the output gives no extra empty line here, because getline stops at
    // the end of the text.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

// The expected output is one continuous substring, so it fixes the order of the criteria and the
// line breaks between them as well as the words.
struct AllCase {
    const char* name;
    const char* arguments;
    const char* out;
    int status;
};

class AllCriteriaCliTest : public ::testing::TestWithParam<AllCase> {};

// Standard error must stay empty even in the case with status 1: a criterion that stops is
// reported among the results on standard output.
TEST_P(AllCriteriaCliTest, ListsEachCriterionThenTheOneThatGoverns) {
    const auto result = RunTool(GetParam().arguments);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_NE(result.out.find(GetParam().out), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AllCriteriaCliTest,
    ::testing::Values(AllCase{"FreezingOfColdWaterNotNormed",
                              "all --air -10 --coolant 5 --no-flow-hours 5 --diameter 57",
                              "по нормам теплового потока: не нормируется\n"
                              "по температуре поверхности: теплоноситель не горячее "
                              "рекомендуемой температуры поверхности\n"
                              "против конденсации: трубопровод не в помещении\n"
                              "против замерзания:\n"
                              "  Толщина тепловой изоляции = 7,8 мм\n"
                              "Определяющий критерий: против замерзания\n"
                              "Толщина тепловой изоляции = 7,8 мм\n",
                              0},
                      AllCase{"NothingApplies", "all --coolant 20 --air 20 --diameter 108",
                              "Определяющий критерий: не требуется\n"
                              "Подбор цилиндра: изоляция по этим критериям не требуется\n",
                              0},
                      AllCase{"EveryCriterionStopped",
                              "all --air 80 --coolant 60 --location indoors --diameter 108 "
                              "--humidity 20",
                              "против конденсации:\n"
                              "  Диапазон температуры воздуха\n"
                              "   от -40С до +50С\n"
                              "  Толщина тепловой изоляции = 0,0 мм\n"
                              "против замерзания: воздух не ниже 0 °C\n"
                              "Расчет не завершен: по температуре поверхности: Температура на "
                              "поверхности ниже температуры среды Расчет невозможен\n",
                              1},
                      // Working all year: the norms of over 5000 h, 96,4 W/m.
                      AllCase{"CylinderOfTheGoverning",
                              "all --air 20 --coolant 280 --diameter 108 --loss-k 1",
                              "Цилиндр 108×80 мм", 0},
                      // A steel pipe of DN 100 on movable supports working all
                      // year: K = 1,2 in ln B = 2πλ·(K·(t_w − t_e)/q − R_e) at
                      // 5,9 °C, q = 50 W/m (over 5000 h), λ(75 °C) = 0,041,
                      // α = 29: 76,2 mm, where K = 1 needs 58,0 mm; through
                      // 108×80 q = 40,38 W/m.
                      AllCase{"TheSupportsEnterTheNorms",
                              "all --site Москва --coolant 150 --diameter 108",
                              "  температура воздуха 5,9 °C — средняя годовая температура "
                              "воздуха\n"
                              "  Толщина тепловой изоляции = 76,2 мм\n",
                              0},
                      AllCase{"TheSupportsEnterTheCheck",
                              "all --site Москва --coolant 150 --diameter 108",
                              "Определяющий критерий: по нормам теплового потока\n"
                              "Толщина тепловой изоляции = 76,2 мм\n"
                              "Цилиндр 108×80 мм: условие выполняется\n"
                              "K·q = 1,2·40,4 = 48,5 Вт/м (норма 50,0), tпов = 7,6 °C\n",
                              0},
                      AllCase{"KGivenOverTheSupports",
                              "all --site Москва --coolant 150 --diameter 108 --supports movable "
                              "--loss-k 1",
                              "Толщина тепловой изоляции = 58,0 мм\n"
                              "Цилиндр 108×60 мм: условие выполняется\n"
                              "q = 48,9 Вт/м (норма 50,0)",
                              0},
                      // A medium below 0 °C: the norms apply and the program
                      // has no tables for it, so the calculation is never
                      // complete; nor is the medium water that may freeze.
                      AllCase{"ColdMediumAtASite", "all --site Москва --coolant -40 --diameter 57",
                              "по нормам теплового потока:\n"
                              "  температура воздуха 5,9 °C — средняя годовая температура "
                              "воздуха\n"
                              "  нормы для отрицательных температур в программе отсутствуют\n"
                              "  Толщина тепловой изоляции = 0,0 мм\n"
                              "по температуре поверхности: теплоноситель не горячее "
                              "рекомендуемой температуры поверхности\n"
                              "против конденсации: трубопровод не в помещении\n"
                              "против замерзания: среда не выше 0 °C: не вода\n"
                              "Расчет не завершен: по нормам теплового потока: нормы для "
                              "отрицательных температур в программе отсутствуют\n",
                              1},
                      AllCase{"ColdMediumOutdoorsWithANoFlowTime",
                              "all --air -20 --coolant -40 --no-flow-hours 5 --diameter 57",
                              "против замерзания: среда не выше 0 °C: не вода\n"
                              "Расчет не завершен: по нормам теплового потока: нормы для "
                              "отрицательных температур в программе отсутствуют\n",
                              1},
                      AllCase{"ColdMediumIndoors",
                              "all --air 20 --coolant -40 --location indoors --diameter 57 "
                              "--humidity 20",
                              "по нормам теплового потока:\n"
                              "  нормы для отрицательных температур в программе отсутствуют\n"
                              "  Толщина тепловой изоляции = 0,0 мм\n"
                              "по температуре поверхности: теплоноситель не горячее "
                              "рекомендуемой температуры поверхности\n"
                              "против конденсации:\n"
                              "  Толщина тепловой изоляции = 8,0 мм\n"
                              "против замерзания: воздух не ниже 0 °C\n"
                              "Расчет не завершен: по нормам теплового потока: нормы для "
                              "отрицательных температур в программе отсутствуют\n",
                              1},
                      AllCase{"ColdMediumInAFreezingRoomWithANoFlowTime",
                              "all --air -5 --coolant -40 --location indoors --no-flow-hours 5 "
                              "--diameter 57 --humidity 20",
                              "против конденсации:\n"
                              "  Толщина тепловой изоляции = 5,2 мм\n"
                              "против замерзания: среда не выше 0 °C: не вода\n"
                              "Расчет не завершен: по нормам теплового потока: нормы для "
                              "отрицательных температур в программе отсутствуют\n",
                              1},
                      // At 0 °C the norms stay "not normed", and neither a
                      // coolant at 0 °C nor water given below it freezes.
                      AllCase{"CoolantAtZeroIsNotWater",
                              "all --air -20 --coolant 0 --no-flow-hours 5 --diameter 57",
                              "по нормам теплового потока: не нормируется\n"
                              "по температуре поверхности: теплоноситель не горячее "
                              "рекомендуемой температуры поверхности\n"
                              "против конденсации: трубопровод не в помещении\n"
                              "против замерзания: среда не выше 0 °C: не вода\n"
                              "Определяющий критерий: не требуется\n",
                              0},
                      AllCase{"WaterGivenBelowZeroIsNotWater",
                              "all --air -20 --coolant 5 --water -2 --no-flow-hours 5 "
                              "--diameter 57 --humidity 20",
                              "против замерзания: среда не выше 0 °C: не вода\n"
                              "Определяющий критерий: не требуется\n",
                              0},
                      AllCase{"ColdCoolantWithWarmWaterGivenFreezes",
                              "all --air -20 --coolant -40 --water 10 --no-flow-hours 5 "
                              "--diameter 57 --humidity 20",
                              "против замерзания:\n"
                              "  Толщина тепловой изоляции = 15,1 мм\n"
                              "Расчет не завершен: по нормам теплового потока: нормы для "
                              "отрицательных температур в программе отсутствуют\n",
                              1}),
    [](const auto& info) { return info.param.name; });

TEST(AllCriteriaCli, JsonNamesTheCriteriaTheGoverningAndItsCylinder) {
    const auto result =
        RunTool("all --air 40 --coolant 110 --diameter 57 --location indoors --loss-k 1 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const Json all = Json::parse(result.out);
    EXPECT_EQ(all["type"], "all");
    EXPECT_EQ(all["governing"], 3);
    ASSERT_EQ(all["criteria"].size(), 4u);
    EXPECT_EQ(all["criteria"][0]["type"], 1);
    EXPECT_EQ(all["criteria"][1]["type"], 3);
    EXPECT_EQ(all["criteria"][2], (Json{{"type", 2},
                                        {"applies", false},
                                        {"reason", "теплоноситель не холоднее воздуха"},
                                        {"air_c", 40.0},
                                        {"air_source", "given"}}));
    EXPECT_EQ(all["criteria"][3]["applies"], false);
    EXPECT_EQ(all["criteria"][3]["reason"], "воздух не ниже 0 °C");
    EXPECT_EQ(all["air_c"], 40.0);
    EXPECT_EQ(all["air_source"], "given");
    EXPECT_EQ(all["site"], nullptr);
    EXPECT_EQ(all["thickness_m"], all["criteria"][1]["thickness_m"]);
    EXPECT_GT(all["criteria"][1]["thickness_m"].get<double>(),
              all["criteria"][0]["thickness_m"].get<double>());
    EXPECT_EQ(all["cylinder"]["inner_diameter_mm"], 57);
    EXPECT_EQ(all["cylinder_note"], nullptr);
    EXPECT_EQ(all["check"]["given_surface_temp_c"], 45.0);
    EXPECT_TRUE(all["check"].contains("holds"));
}

// The norms' criterion names the table its hours chose and the medium it
// took: a water main of 150 °C, 90 °C the mean of the year, all year at
// Москва, at K = 1 (45,6 W/m at DN 200 over 5000 h: 58,495 mm by hand); in Москва's
// heating period of 4848 h the table of up to 5000 h at the coolant.
TEST(AllCriteriaCli, JsonNamesTheTableAndTheMediumOfTheNorms) {
    const auto main = RunTool(
        "all --site Москва --coolant 150 --coolant-norms 90 --diameter 219 --loss-k 1 --json");
    ASSERT_EQ(main.status, 0) << main.err;
    const Json all = Json::parse(main.out);
    const Json& norms = all["criteria"][0];
    EXPECT_EQ(norms["hours"], "over-5000");
    EXPECT_EQ(norms["coolant_c"], 90.0);
    EXPECT_NEAR(norms["thickness_m"].get<double>(), 0.058495, 1e-6);
    EXPECT_FALSE(all["criteria"][1].contains("hours"));
    EXPECT_EQ(all["cylinder"]["thickness_mm"], 60);

    const auto season = RunTool(
        "all --site Москва --season heating-season --coolant 150 --diameter 108 --json");
    ASSERT_EQ(season.status, 0) << season.err;
    const Json heating = Json::parse(season.out)["criteria"][0];
    EXPECT_EQ(heating["hours"], "up-to-5000");
    EXPECT_EQ(heating["coolant_c"], 150.0);
}

// The norms criterion names the K it was met with: by the supports (DN 200
// on hangers: 1,05), or given.
TEST(AllCriteriaCli, TheNormsJsonCarriesK) {
    for (const auto& [arguments, k] :
         {std::pair{"all --site Москва --coolant 150 --diameter 108 --json", 1.2},
          std::pair{"all --site Москва --coolant 150 --diameter 219 --supports hangers --json", 1.05},
          std::pair{"all --site Москва --coolant 150 --diameter 219 --loss-k 1.3 --json", 1.3}}) {
        const auto result = RunTool(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const Json all = Json::parse(result.out);
        EXPECT_EQ(all["criteria"][0]["type"], 1) << arguments;
        EXPECT_EQ(all["criteria"][0]["k"], k) << arguments;
        EXPECT_FALSE(all["criteria"][1].contains("k")) << arguments;
    }
}

// Three runs tell apart the ways a proposal can turn out: a cylinder with its check, no cylinder
// with a note saying why, and a stopped calculation with neither.
TEST(AllCriteriaCli, ASingleTypesJsonCarriesItsProposal) {
    const Json computed = Json::parse(RunTool("1 --coolant 280 --json").out);
    EXPECT_EQ(computed["cylinder"], (Json{{"inner_diameter_mm", 108}, {"thickness_mm", 70}}));
    EXPECT_EQ(computed["check"]["norm_w_m"], 108.0);
    EXPECT_EQ(computed["air_c"], 20.0);
    // The run passes no --air, so the source reads "start" where the test above has "given".
    EXPECT_EQ(computed["air_source"], "start");
    // The start screen's coolant of 300 °C is hotter than the cylinders are made for.
    const Json hot = Json::parse(RunTool("1 --json").out);
    EXPECT_EQ(hot["cylinder"], nullptr);
    EXPECT_EQ(hot["cylinder_note"], "цилиндры применяются при температуре среды от −60 до 280 °C");
    const Json stopped = Json::parse(RunTool("2 --json").out);
    EXPECT_EQ(stopped["cylinder"], nullptr);
    // The note explains why a computed thickness got no cylinder. A stopped calculation has no
    // thickness to fit, so the note is null as well, unlike in the hot case.
    EXPECT_EQ(stopped["cylinder_note"], nullptr);
    EXPECT_EQ(stopped["check"], nullptr);
}

struct PipeListUsageCase {
    const char* name;
    const char* arguments;
    const char* problem;
};

class PipeListUsageTest : public ::testing::TestWithParam<PipeListUsageCase> {};

// A refused command line ends with status 2 and prints nothing on standard output, so a script can
// tell it from a calculation that stopped, which ends with 1.
TEST_P(PipeListUsageTest, RefusesWithTheReason) {
    const auto result = RunTool(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().problem), std::string::npos) << result.err;
}

// The problems are fragments, so the rest of a message may change freely. The test creates none of
// the files named here. For --project with --batch the expected message is still "not both", so
// the pair has to be refused before a missing file is reported.
INSTANTIATE_TEST_SUITE_P(
    Errors, PipeListUsageTest,
    ::testing::Values(
        PipeListUsageCase{"SurfaceIsSetByAll", "all --surface 40",
                          "--surface is not read by all (type 3 read it)"},
        PipeListUsageCase{"ChannelInputOnAll", "all --depth 2", "--depth is not read by all"},
        PipeListUsageCase{"BadWordOnAll", "all --cover steel", "--cover takes metal or non-metal"},
        PipeListUsageCase{"ReportOfAll", "all --report x.pdf", "--report prints one TYPE"},
        PipeListUsageCase{"ExportWithoutProject", "1 --xlsx x.xlsx", "--xlsx and --csv export"},
        PipeListUsageCase{"ProjectWithAType", "1 --project x.json", "--project takes its pipes"},
        PipeListUsageCase{"ProjectAndBatch", "--project x.json --batch y.csv", "not both"},
        PipeListUsageCase{"MissingProject", "--project /no/such.json",
                          "/no/such.json: Файл не открывается"}),
    [](const auto& info) { return info.param.name; });

class ProjectCliTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Project(const std::string& pipes) const {
        return Write(
            "object.json", R"({"format": "rezadiv-project", "version": 1, "object": "Котельная",
            "pipes": [)" + pipes +
                               "]}");
    }
    // A file whose one factor gives its pipes K = 1, as their figures were worked out.
    std::string ProjectAtKOne(const std::string& pipes) const {
        return Write(
            "object.json", R"({"format": "rezadiv-project", "version": 2, "object": "Котельная",
            "loss_factor": 1, "pipes": [)" + pipes +
                               "]}");
    }

    // Must stay declared before dir_: members are initialised in the order of declaration, and
    // dir_ reads its path from this one.
    testing::ScratchFolder scratch_{"cli-project"};
    const std::filesystem::path dir_ = scratch_.Path();
};

// The coolant is the hottest the cylinders are made for; the pipes work all
// year (the norms of over 5000 h), the channel at most 5000 h.
constexpr const char* ThreePipes =
    R"({"mark": "Т1", "length_m": 12.5, "calculation": "all",
        "values": {"air": 20, "diameter": 108, "coolant": 280}},
       {"mark": "Т2", "length_m": 3.6, "calculation": "all",
        "values": {"air": 20, "diameter": 108, "coolant": 280}},
       {"mark": "К1", "length_m": 6, "calculation": 5, "hours": "up-to-5000",
        "values": {"diameter": 108, "ground": 5, "ground-conductivity": 1.8, "depth": 2,
                   "height": 0.555, "width": 0.8, "supply": 65, "return": 50}})";

TEST_F(ProjectCliTest, JsonLinesPerPipeThenTheTotalsBySize) {
    const auto result = RunTool("--project '" + ProjectAtKOne(ThreePipes) + "' --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["row"], 1);
    EXPECT_EQ(lines[0]["mark"], "Т1");
    EXPECT_EQ(lines[0]["type"], "all");
    EXPECT_EQ(lines[0]["governing"], 1);
    EXPECT_EQ(lines[0]["cylinders"], 11);
    EXPECT_EQ(lines[1]["cylinders"], 3);
    EXPECT_EQ(lines[2]["type"], 5);
    EXPECT_EQ(lines[2]["result_line"], "Толщина тепловой изоляции = 30,8 мм");
    EXPECT_EQ(lines[2]["cylinders"], 10);
    const Json& totals = lines[3]["totals"];
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]["thickness_mm"], 40);  // the channel's size first
    EXPECT_EQ(totals[0]["cylinders"], 10);
    EXPECT_EQ(totals[1]["thickness_mm"], 80);
    EXPECT_EQ(totals[1]["cylinders"], 14);
    EXPECT_DOUBLE_EQ(totals[1]["volume_m3"].get<double>(),
                     lines[0]["volume_m3"].get<double>() + lines[1]["volume_m3"].get<double>());
}

// At Moscow with a factor of 1,15: Т1 works all year (the norms of over
// 5000 h) through 108×80 at the 5 °C given, Т2 in the heating period (202
// days, 4848 h, −1,7 °C) through 108×70; Т3, calculated for the surface
// temperature alone, all year through its 108×20 at the norms' air of the
// site (5,9 °C, the year's mean).
constexpr const char* AnnualLossProject = R"({"format": "rezadiv-project", "version": 2,
    "site": 282, "loss_factor": 1.15, "pipes": [
    {"mark": "Т1", "length_m": 100, "calculation": 1, "location": "outdoors",
     "values": {"air": 5, "coolant": 150, "diameter": 108}},
    {"mark": "Т2", "length_m": 100, "calculation": 1, "location": "outdoors",
     "season": "heating-season", "values": {"coolant": 150, "diameter": 108}},
    {"mark": "Т3", "length_m": 100, "calculation": 3,
     "values": {"coolant": 150, "surface": 45, "diameter": 108}}]})";

TEST_F(ProjectCliTest, JsonGivesTheAnnualHeatLossOfEachPipeAndOfTheObject) {
    const auto result =
        RunTool("--project '" + Write("annual.json", AnnualLossProject) + "' --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    // The file's factor is the K of every pipe. Т1 all year: the norms of
    // over 5000 h with K = 1,15 need 72,1 mm, 108×80; Т2 in the heating period
    // (4848 h, up to 5000) at −1,7 °C 63,4 mm, 108×70. q · L · h · k / 10⁶ with
    // q = 40,62788196099827, 46,37423815084068 and through Т3's 108×20
    // 144,1 / (ln(0,148/0,108)/(2π·0,041) + 1/(29π·0,148)) = 111,08079707753467 W/m.
    EXPECT_NEAR(lines[0]["annual_heat_loss_mwh"].get<double>(), 40.928528287509664, 1e-9);
    EXPECT_NEAR(lines[1]["annual_heat_loss_mwh"].get<double>(), 25.85456525385669, 1e-9);
    EXPECT_NEAR(lines[2]["annual_heat_loss_mwh"].get<double>(), 111.9027949759084, 1e-9);
    EXPECT_NEAR(lines[3]["annual_heat_loss_mwh"].get<double>(), 178.6858885172748, 1e-9);
    EXPECT_NEAR(lines[3]["annual_heat_loss_gcal"].get<double>(), 153.6422085273214, 1e-9);

    const auto text = RunTool("--project '" + Write("annual.json", AnnualLossProject) + "'");
    EXPECT_NE(text.out.find("\n  Итого: 252 шт., 9,444 м³\n"
                            "Годовые теплопотери объекта: 178,69 МВт·ч (153,64 Гкал) в год\n"),
              std::string::npos)
        << text.out;
}

TEST_F(ProjectCliTest, PlainListAndTheExportsAskedFor) {
    const std::string xlsx = (dir_ / "list.xlsx").string();
    const std::string csv = (dir_ / "list.csv").string();
    const auto result = RunTool("--project '" + ProjectAtKOne(ThreePipes) + "' --xlsx '" + xlsx +
                                "' --csv '" + csv + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "1. Т1, 12,5 м, по всем критериям: 72,8 мм, по нормам теплового потока; "
              "цилиндр 108×80 мм: 11 шт., 0,591 м³");
    EXPECT_NE(result.out.find("\nЦилиндры по размерам:\n  108×40 мм: 10 шт., "), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\n  Итого: 24 шт., "), std::string::npos);
    std::ifstream workbook(xlsx, std::ios::binary);
    char zip[2] = {};
    workbook.read(zip, 2);
    EXPECT_EQ(std::string(zip, 2), "PK");
    std::ifstream list(csv, std::ios::binary);
    std::string header;
    std::getline(list, header);
    EXPECT_EQ(header.rfind("\xEF\xBB\xBF№;Марка;", 0), 0u) << header;
}

// No thickness and no "0,0 мм" where the bare pipe meets the condition.
TEST_F(ProjectCliTest, APipeThatNeedsNoInsulationSaysSo) {
    const auto result = RunTool("--project '" + Project(R"(
        {"mark": "В1", "length_m": 2, "calculation": 2,
         "values": {"air": 20, "coolant": 8, "humidity": 20, "diameter": 108}},
        {"mark": "В2", "length_m": 3, "calculation": "all",
         "values": {"coolant": 20, "air": 20, "diameter": 108}})") +
                                "'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find("Цилиндры")),
              "1. В1, 2 м, против конденсации: не требуется; "
              "изоляция по этому условию не требуется\n"
              "2. В2, 3 м, по всем критериям: не требуется; "
              "изоляция по этим критериям не требуется\n");
}

TEST_F(ProjectCliTest, AStoppedPipeMakesTheStatusOne) {
    const auto result =
        RunTool("--project '" + Project(R"({"mark": "X", "length_m": 1, "calculation": 1,
                            "values": {"air": 300, "diameter": 108, "coolant": 300}})") +
                "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("расчет не выполнен\n  При заданных условиях"), std::string::npos)
        << result.out;
}

// A row computes only from the values it holds: a new row of blank cells
// names what it lacks instead of a thickness at the window's start values.
TEST_F(ProjectCliTest, ARowOfBlankCellsNamesWhatItLacks) {
    const auto result = RunTool("--project '" + Project(R"(
        {"mark": "Н1", "length_m": 1, "calculation": "all"},
        {"mark": "Н2", "length_m": 1, "calculation": 4, "values": {"air": -20, "diameter": 57}})") +
                                "' --json");
    EXPECT_EQ(result.status, 1);
    const auto lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["thickness_m"], 0.0);
    EXPECT_EQ(lines[0]["governing"], nullptr);
    EXPECT_EQ(lines[0]["cylinder"], nullptr);
    EXPECT_EQ(lines[0]["annual_heat_loss_mwh"], nullptr);
    EXPECT_EQ(lines[0]["messages"],
              Json::array({"не задано: температура теплоносителя, диаметр трубы и температура "
                           "воздуха или пункт строительства"}));
    EXPECT_EQ(lines[1]["messages"],
              Json::array({"не задано: толщина стенки, температура воды и время без движения "
                           "воды"}));
    // A blank stays empty in the record: 0, not the start screen's 5 mm wall.
    EXPECT_EQ(lines[1]["values"]["8"], 0.0);
    EXPECT_EQ(lines[1]["cylinder"], nullptr);
    EXPECT_EQ(lines[2]["totals"], Json::array());
}

// The first row is valid and the second gives a region to a calculation against condensation.
// Empty standard output shows that not even the first pipe's line was printed before the refusal.
// The message counts rows from 1.
TEST_F(ProjectCliTest, ABadRowIsRefusedBeforeAnythingIsComputed) {
    const auto result =
        RunTool("--project '" + Project(R"({"mark": "Т1", "length_m": 1, "calculation": 1},
                                           {"mark": "Т2", "length_m": 1, "calculation": 2,
                                            "region": 1})") +
                "' --json");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Строка 2 (Т2): поле \"region\""), std::string::npos) << result.err;
}

TEST_F(ProjectCliTest, AnExportThatCannotBeWrittenLeavesNoFile) {
    const std::string folder = (dir_ / "folder.xlsx").string();
    std::filesystem::create_directories(folder);
    const auto result = RunTool("--project '" + ProjectAtKOne(ThreePipes) + "' --xlsx '" + folder + "'");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("cannot write '" + folder + "'"), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The JSON lines of the example object shipped with the program, which
// computes without a usage error.
std::vector<Json> ExampleLines() {
    const auto result = RunTool(std::string("--project '") + REZADIV_EXAMPLE_PROJECT + "' --json");
    EXPECT_EQ(result.status, 0) << result.err;
    return JsonLines(result.out);
}

// The example object computes every pipe, and the cylinder proposed for
// each passes its check.
TEST(ExampleProject, EveryPipeComputesAndItsCylinderHolds) {
    const auto lines = ExampleLines();
    ASSERT_GT(lines.size(), 1u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Json& pipe = lines[i];
        EXPECT_TRUE(pipe["messages"].empty()) << pipe["mark"];
        EXPECT_TRUE(pipe["cylinder"].is_object()) << pipe["mark"];
        EXPECT_EQ(pipe["check"]["holds"], true) << pipe["mark"];
    }
    EXPECT_TRUE(lines.back().contains("totals"));
}

// A row of one calculation names every other criterion its cylinder fails:
// П-1, steam insulated for its surface alone, the norms (61,5671 mm by hand
// at 64,4 W/m, over 5000 h as it works all year); a row by all criteria
// carries no such list. П-1 loses
// 84,85384175850017 W/m through its 133×40 over 15,6 m all year.
TEST(ExampleProject, RowsOfOneCalculationNameTheCriteriaTheirCylinderFails) {
    const auto lines = ExampleLines();
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Json& pipe = lines[i];
        if (pipe["type"] == "all") {
            EXPECT_FALSE(pipe.contains("unmet_criteria")) << pipe["mark"];
        } else if (pipe["mark"] != "П-1") {
            EXPECT_EQ(pipe["unmet_criteria"], Json::array()) << pipe["mark"];
        }
    }
    const Json& steam = lines[6];
    ASSERT_EQ(steam["mark"], "П-1");
    ASSERT_EQ(steam["unmet_criteria"].size(), 1u);
    EXPECT_EQ(steam["unmet_criteria"][0]["type"], 1);
    EXPECT_NEAR(steam["unmet_criteria"][0]["thickness_m"].get<double>(), 0.0615671, 1e-5);
    EXPECT_NEAR(steam["annual_heat_loss_mwh"].get<double>(), 11.5957865993496, 1e-10);

    const auto text = RunTool(std::string("--project '") + REZADIV_EXAMPLE_PROJECT + "'");
    EXPECT_NE(text.out.find("цилиндр 133×40 мм: 13 шт., 0,339 м³\n"
                            "  не выполняется по нормам теплового потока: требуется 61,6 мм\n"),
              std::string::npos)
        << text.out;
}

// The CSV for a Russian Excel holds the notes of the other criteria in the
// check's cell, quoted for the "; " between them: a pipe that needs no
// insulation against freezing yet is normed, one whose norms could not be
// calculated, one that fails the surface temperature.
TEST(OtherCriteriaProject, TheCsvCellsNameTheCriteriaNotMet) {
    const testing::ScratchFolder scratch{"other-criteria"};
    const std::string csv = (scratch.Path() / "list.csv").string();
    const auto result = RunTool(std::string("--project '") + REZADIV_OTHER_CRITERIA_PROJECT +
                                "' --csv '" + csv + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream file(testing::ReadFileBytes(csv));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 4u);
    const auto holds = [&](std::size_t row, const std::string& cell) {
        EXPECT_NE(lines[row].find(";" + cell + ";"), std::string::npos) << lines[row];
    };
    holds(1,
          "\"не выполняется по нормам теплового потока: требуется 69,8 мм; не выполняется по "
          "температуре поверхности: требуется 1,6 мм\"");
    holds(2,
          "не проверено по нормам теплового потока: Температура теплоносителя должна быть от 50C "
          "до 300C");
    holds(3,
          "\"выполняется: q = 89,5 Вт/м (норма 93,0), tпов = 45,8 °C; не выполняется по "
          "температуре поверхности: требуется 62,6 мм\"");
}

// The second argument is the table that "--batch -" reads from standard input. An empty cell
// counts as an input not given.
TEST(BatchCli, RowsOfAllCriteriaBesideSingleTypes) {
    const auto result = RunTool("--batch - --json",
                                "type,air,coolant,diameter,no-flow-hours,surface\n"
                                "all,-10,5,57,5,\n"
                                "1,,,,,\n"
                                "all,,,,,40\n"
                                "all,-10,5,,5,\n");
    // The refused rows set the status to 2, yet each row still gets its line, with an "error" in
    // place of a result. A project, by contrast, is refused as a whole for one bad row.
    EXPECT_EQ(result.status, 2);
    const auto lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "all");
    EXPECT_EQ(lines[0]["governing"], 4);
    // This row gives nothing but its type, which is enough for a single type; the last row shows
    // that "all" is stricter.
    EXPECT_EQ(lines[1]["type"], 1);
    EXPECT_EQ(lines[2]["error"], "--surface is not read by all (type 3 read it)");
    // No start value stands in for the diameter of a pipe by all criteria.
    EXPECT_EQ(lines[3]["error"], "all needs --diameter");
}

}  // namespace
}  // namespace rezadiv
