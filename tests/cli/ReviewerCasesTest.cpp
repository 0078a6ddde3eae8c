// The pipes a reviewer works by hand to check the decision of the program:
// each with the outcome the codes give, worked out outside the program (the
// figures are the hand solutions of the same balances, to 0,1 mm).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/OutputCase.h"

namespace rezadiv {
namespace {

using ReviewerCase = testing::OutputCase;

class ReviewerCasesTest : public ::testing::TestWithParam<ReviewerCase> {};

TEST_P(ReviewerCasesTest, GiveWhatTheCodesGive) {
    testing::ExpectOutput(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReviewerCasesTest,
    ::testing::Values(
        // All year: 8760 h take the table of over 5000 h (50 W/m at DN 100,
        // 150 °C), and K = 1,2 of a steel pipe below DN 150 on movable
        // supports enters ln B = 2πλ·(K·(t_w − t_e)/q − R_e): 76,20 mm by hand.
        ReviewerCase{"AllYearTheTableOfOver5000AndTheSupports",
                     "all --site Москва --coolant 150 --diameter 108",
                     0,
                     {"Толщина тепловой изоляции = 76,2 мм\nЦилиндр 108×80 мм: условие выполняется\n"
                      "K·q = 1,2·40,4 = 48,5 Вт/м (норма 50,0)"},
                     {"48,1 мм"}},
        // Якутск's heating period, 249 days × 24 = 5976 h: over 5000 h; the
        // region of Саха, 0,96 of 50 W/m; −19,9 °C; 105,87 mm by hand.
        ReviewerCase{"AHeatingPeriodOfMoreThan5000Hours",
                     "all --site Якутск --season heating-season --coolant 150 --diameter 108 "
                     "--json",
                     0,
                     {"\"hours\":\"over-5000\"", "\"k\":1.2", "\"thickness_m\":0.1058"},
                     {"up-to-5000"}},
        // The channel takes its season as any pipe: 6000 h of a heating
        // period choose the channel's norms of over 5000 h (34 W/m, where its
        // screen's start of up to 5000 h has 39).
        ReviewerCase{"AChannelInALongHeatingPeriod",
                     "5 --season heating-season --heating-hours 6000",
                     0,
                     {"(норма 34,0)"},
                     {"(норма 39,0)"}},
        // A water main: the norms at the mean of the year, 90 °C (45,6 W/m at
        // DN 200 over 5000 h), the surface and the product at 150 °C; K = 1,15
        // from DN 150: 69,93 mm by hand; 58,49 mm at K = 1.
        ReviewerCase{"AWaterMainTakesTheNormsAtItsMeanOfTheYear",
                     "all --site Москва --coolant 150 --coolant-norms 90 --diameter 219",
                     0,
                     {"Толщина тепловой изоляции = 69,9 мм\nЦилиндр 219×70 мм",
                      "(норма 45,6)"},
                     {"72,5 мм"}},
        ReviewerCase{"TheSameMainWithoutSupports",
                     "all --site Москва --coolant 150 --coolant-norms 90 --diameter 219 --loss-k 1",
                     0,
                     {"Толщина тепловой изоляции = 58,5 мм\n"},
                     {}},
        // The bare pipe holds its water an hour: no insulation by freezing;
        // the norms govern (62,65 mm by hand at K = 1,2, 32,5 W/m).
        ReviewerCase{"FreezingThatTheBarePipeHoldsLeavesTheNorms",
                     "all --site Москва --coolant 95 --diameter 108 --no-flow-hours 1",
                     0,
                     {"  Изоляция по этому условию не требуется\n",
                      "Определяющий критерий: по нормам теплового потока\n"
                      "Толщина тепловой изоляции = 62,7 мм\n"},
                     {"Заданы невыполнимые условия", "Расчет не завершен"}},
        // The program has no norms for a medium below 0 °C: it cannot decide,
        // and such a medium is no water that freezes.
        ReviewerCase{"NormsOfAColdMediumAreNotInTheProgram",
                     "all --site Москва --coolant -40 --diameter 57 --no-flow-hours 4",
                     1,
                     {"Расчет не завершен: по нормам теплового потока: нормы для отрицательных "
                      "температур в программе отсутствуют\n",
                      "против замерзания: среда не выше 0 °C: не вода\n"},
                     {"не требуется", "Заданы невыполнимые условия", "Цилиндр"}},
        // The damped passes do not converge here; the bracket solves the balance.
        ReviewerCase{"TheSolverThatDoesNotConvergeIsNotBelieved",
                     "2 --air 20 --humidity 95 --coolant -60 --diameter 15",
                     0,
                     {"Толщина тепловой изоляции = 166,4 мм\n"},
                     {"259,4"}},
        // Mean layer temperature (350 + 45) / 2 = 197,5 °C: inside the law.
        ReviewerCase{"TheConductivityLawHoldsTo200",
                     "3 --location indoors --surface 45 --coolant 350 --diameter 108",
                     0,
                     {"Толщина тепловой изоляции = 51,3 мм\n"},
                     {}},
        // (360 + 45) / 2 = 202,5 °C: beyond the law, no thinner layer for a hotter pipe.
        ReviewerCase{"BeyondTheConductivityLawNoResult",
                     "3 --location indoors --surface 45 --coolant 360 --diameter 108",
                     1,
                     {"Средняя температура слоя изоляции выше 200 °C\n"},
                     {"35,9"}},
        // 168 mm is a steel pipe of DN 150 (norm 70 W/m at 150 °C outdoors up
        // to 5000 h), 32 mm one of DN 25, 1020 mm one of DN 1000.
        ReviewerCase{"APipeOfDn150", "1 --coolant 150 --diameter 168", 0,
                     {"Толщина тепловой изоляции = 50,1 мм\n", "(норма 70,0)"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"APipeOfDn25", "1 --coolant 150 --diameter 32", 0,
                     {"Толщина тепловой изоляции = 25,4 мм\n"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"APipeOfDn1000", "1 --coolant 150 --diameter 1020", 0,
                     {"Толщина тепловой изоляции = 66,2 мм\n"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"NoSteelPipeOf100mm", "1 --coolant 150 --diameter 100", 1,
                     {"Для наружного диаметра 100 мм\nнет условного прохода стальной трубы;\n"
                      "ближайшие трубы: 89 мм (Ду 80), 102 мм (Ду 80)\n"},
                     {"Цилиндр"}},
        // Values that are no inputs are refused with the field named.
        ReviewerCase{"AWallBelowZero", "4 --wall -3", 2,
                     {"--wall needs a thickness above 0 mm, not '-3'"},
                     {"182,8"}},
        ReviewerCase{"WaterThatIsIce", "4 --water -1", 2,
                     {"--water needs water above 0 °C, not '-1'"},
                     {"Толщина"}},
        ReviewerCase{"ALetterInANumber", "1 --air 1O", 2,
                     {"--air needs a number, not '1O'"},
                     {"Толщина"}},
        // Туруханск is in Красноярский край: Восточная Сибирь, 0,98 of 57 W/m.
        ReviewerCase{"TheRegionOfTheSitesSubject",
                     "1 --site Туруханск --coolant 150 --diameter 108",
                     0,
                     {"Толщина тепловой изоляции = 55,4 мм\n", "(норма 55,9)"},
                     {}}),
    [](const auto& info) { return info.param.name; });

std::vector<nlohmann::json> ProjectRows() {
    const auto result = testing::RunTool(std::string("--project '") + REZADIV_REVIEWER_PROJECT +
                                         "' --json");
    EXPECT_EQ(result.status, 1) << result.err;  // two rows cannot be calculated
    std::vector<nlohmann::json> rows;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(nlohmann::json::parse(line));
    }
    return rows;
}

// The list at Москва: a row of one criterion is held to the others, a
// channel counts its own hours, and no row is computed from values nobody
// gave.
TEST(ReviewerProject, EveryRowMeetsTheCodes) {
    const auto rows = ProjectRows();
    ASSERT_EQ(rows.size(), 6u);
    // П-1, steam 180 °C indoors under metal, by the surface alone: 133×40
    // fails the norms of over 5000 h (64,4 W/m, K = 1,2): 82,50 mm by hand;
    // its annual loss is counted.
    ASSERT_EQ(rows[0]["unmet_criteria"].size(), 1u);
    EXPECT_EQ(rows[0]["unmet_criteria"][0]["type"], 1);
    EXPECT_NEAR(rows[0]["unmet_criteria"][0]["thickness_m"].get<double>(), 0.0825, 5e-5);
    EXPECT_TRUE(rows[0]["annual_heat_loss_mwh"].is_number());
    // ТС-1 says at most 5000 h and no more: its annual loss is not known.
    EXPECT_TRUE(rows[1]["annual_heat_loss_mwh"].is_null());
    // ТС-2 in Москва's heating period, 202 days × 24 = 4848 h:
    // K·(q1 + q2)·L·h with K = 1,15 of DN 200 on movable supports.
    const auto& check = rows[2]["check"];
    const double flux = check["supply_heat_flux_w_m"].get<double>() +
                        check["return_heat_flux_w_m"].get<double>();
    EXPECT_NEAR(rows[2]["annual_heat_loss_mwh"].get<double>(), 1.15 * flux * 100 * 4848 / 1e6,
                1e-9);
    // A new row with blank cells, and cold water without the room's humidity.
    EXPECT_EQ(rows[3]["messages"][0], "не задано: температура теплоносителя и диаметр трубы");
    EXPECT_EQ(rows[3]["cylinder"], nullptr);
    EXPECT_EQ(rows[4]["messages"][0], "не задано: влажность воздуха");
    EXPECT_EQ(rows[4]["thickness_m"], 0.0);
    EXPECT_EQ(rows[4]["cylinder"], nullptr);
}

}  // namespace
}  // namespace rezadiv
